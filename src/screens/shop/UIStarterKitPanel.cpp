/*
 * Runs the offer of the starter pack: the button starts the purchase, opening fills in price and
 * contents, and a reported payment is delivered through DoPayment before the popup closes.
 * Purchase and payment must use the same product and flag, since the pack is sold only once.
 */
#include "screens/shop/UIStarterKitPanel.hpp"

#include "data/constant/Save.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/RewardItem.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/purchases/Checkout.hpp"

namespace orvalin::screens {
namespace {

constexpr std::string_view kBoughtFlag = Constant::InventoryItemLogID_HaveStarterKit;

void RefreshMenu() {
    MainMenu::Instance().RefreshShowHideStarterKit();
}

}  // namespace

void UIStarterKitPanel::OnCreate() {
    BuyBtn->OnClick.Set([] { BuyOnce(kShopID, kBoughtFlag, RefreshMenu); });
    PurchasePopup::OnCreate();
}

void UIStarterKitPanel::Open() {
    PurchasePopup::Open();
    PriceText->SetText(services::Checkout::PriceText(kShopID));
    const data::RewardBundle& contents = ContentsOf(Market().At(kShopID));
    Contents.Show(contents);
    // Follows Show because it writes to the gold label that Contents also holds.
    GoldQuantityTextLoc->ForceKeyChangeWithFormat("COMMON_41", GoldOf(contents));
}

bool UIStarterKitPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    if (!TakeOnce(aPaymentData, kShopID, kBoughtFlag, RefreshMenu)) return false;
    if (!Object().IsActiveInHierarchy()) return false;
    UIShopPopupPanel::DoPayment(kShopID, aPaymentData.boostBonusInt);
    return Close();
}

}  // namespace orvalin::screens
