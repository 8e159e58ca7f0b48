#include "screens/shop/PurchasePopup.hpp"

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

}  // namespace orvalin::screens
