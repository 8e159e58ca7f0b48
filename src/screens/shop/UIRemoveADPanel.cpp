#include "screens/shop/UIRemoveADPanel.hpp"

#include "data/save/UserData.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "services/purchases/Checkout.hpp"
#include "services/purchases/IAPListenerManager.hpp"

namespace orvalin::screens {
namespace {

constexpr std::string_view kBoughtFlag = Constant::InventoryItemLogID_RemoveADS;

void RefreshMenu() {
    Scene().TheUIMainMenuPanel->ForceSetupFromRemoveADItem();
}

}  // namespace

void UIRemoveADPanel::OnCreate() {
    BuyBtn->OnClick.Set([] { BuyOnce(kShopID, kBoughtFlag, RefreshMenu); });
    PurchasePopup::OnCreate();
}

void UIRemoveADPanel::Open() {
    PurchasePopup::Open();
    PriceText->SetText(services::Checkout::PriceText(kShopID));
}

bool UIRemoveADPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    if (aPaymentData.product_dataid != kShopID) return false;
    data::UserData::Instance().SetLogValue(kBoughtFlag, 1);
    services::IAPListenerManager::InvokeOnSceneReady(RefreshMenu);
    return Object().IsActiveInHierarchy() && Close();
}

}  // namespace orvalin::screens
