/*
 * Sells the removal of the ads through the helpers of PurchasePopup, giving both of them the same
 * product ID, Log item and refresh, so that what the purchase sets is what the next click on the
 * button finds.
 */
#include "screens/shop/UIRemoveADPanel.hpp"

#include "data/constant/Save.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "services/purchases/Checkout.hpp"

namespace orvalin::screens {
namespace {

constexpr std::string_view kBoughtFlag = Constant::InventoryItemLogID_RemoveADS;

void RefreshMenu() {
    MainMenu::Instance().ForceSetupFromRemoveADItem();
}

}  // namespace

void UIRemoveADPanel::OnCreate() {
    BuyBtn->OnClick.Set([] { BuyOnce(kShopID, kBoughtFlag, RefreshMenu); });
    PurchasePopup::OnCreate();
}

void UIRemoveADPanel::Open() {
    PurchasePopup::Open();
    // Asked for on each opening, as the layout leaves the label without a price.
    PriceText->SetText(services::Checkout::PriceText(kShopID));
}

bool UIRemoveADPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    if (!TakeOnce(aPaymentData, kShopID, kBoughtFlag, RefreshMenu)) return false;
    return Object().IsActiveInHierarchy() && Close();
}

}  // namespace orvalin::screens
