/*
 * Routes completed purchases to an open popup and sells products that can be bought only once.
 * Opening puts the popup's handler into the single slot of IAPListenerManager, and closing empties
 * that slot. BuyOnce and TakeOnce work as a pair around one Log item: the first reads it before a
 * purchase starts, the second sets it on delivery.
 */
#include "screens/shop/PurchasePopup.hpp"

#include "data/save/UserData.hpp"
#include "services/purchases/Checkout.hpp"
#include "services/purchases/IAPListenerManager.hpp"

namespace orvalin::screens {

using services::IAPListenerManager;

void PurchasePopup::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void PurchasePopup::Open() {
    UIPopupPanel::Open();
    IAPListenerManager::Instance().OnPurchaseSuccess = std::bind_front(&PurchasePopup::OnPurchaseSuccess, this);
}

bool PurchasePopup::Close() {
    UIPopupPanel::Close();
    IAPListenerManager::Instance().OnPurchaseSuccess = nullptr;
    return true;
}

void PurchasePopup::BuyOnce(const std::string& productID, std::string_view boughtFlag, void (*refreshMenu)()) {
    if (!services::Checkout::IsStoreReady()) return;
    // Any value but 0 counts as bought, and then no purchase is started.
    if (data::UserData::Instance().LogValue(boughtFlag) != 0) return refreshMenu();
    services::Checkout::StartPurchase(productID);
}

bool PurchasePopup::TakeOnce(const data::PaymentData& aPaymentData, const std::string& productID,
                             std::string_view boughtFlag, void (*refreshMenu)()) {
    if (aPaymentData.product_dataid != productID) return false;
    data::UserData::Instance().SetLogValue(boughtFlag, 1);
    // A plain function pointer carries no popup with it, so the refresh doesn't need this one to
    // be open still.
    IAPListenerManager::InvokeOnSceneReady(refreshMenu);
    return true;
}

}  // namespace orvalin::screens
