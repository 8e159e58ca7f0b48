/*
 * Works through the queue of undelivered payments from the front, one record for each press of the
 * button. Open shows the front record without taking it; Close takes and grants it, then opens
 * again for the next or closes for good. Both first clear unknown products from the front, because
 * Show looks its product up with At and counts on finding it.
 */
#include "screens/shop/UIRestorePurchasePanel.hpp"

#include "engine/scene/Resources.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/purchases/IAPListenerManager.hpp"
#include "services/purchases/PurchaseRecords.hpp"

namespace orvalin::screens {
namespace {

using services::UndeliveredPayments;

bool IsKnown(const data::PaymentData& record) {
    return Market().Find(record.product_dataid) != nullptr;
}

}  // namespace

void UIRestorePurchasePanel::OnCreate() {
    YesBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIRestorePurchasePanel::Open() {
    UIPopupPanel::Open();
    DropUnknownProducts();
    if (UndeliveredPayments().empty()) {
        CloseImmediately();
    } else {
        Show(UndeliveredPayments().front());
    }
}

bool UIRestorePurchasePanel::Close() {
    AbsorbProduct();
    DropUnknownProducts();
    if (UndeliveredPayments().empty()) return UIPopupPanel::Close();
    Open();
    // The popup is still open. With two records waiting, the first press grants one, shows the
    // other and ends here; the second press grants that one and closes.
    return false;
}

void UIRestorePurchasePanel::AbsorbProduct() {
    // The record leaves the queue before it is checked, so an unknown one is gone as well. The
    // loop in DropUnknownProducts relies on this to end.
    const std::optional<data::PaymentData> record = services::IAPListenerManager::TakeUndeliveredPayment();
    if (!record) return;
    const std::string& productID = record->product_dataid;
    if (!IsKnown(*record)) return Log::Error("An undelivered purchase names the unknown product \"{}\"", productID);
    UIShopPopupPanel::DoPayment(productID, record->boostBonusInt);
}

void UIRestorePurchasePanel::DropUnknownProducts() {
    while (!UndeliveredPayments().empty() && !IsKnown(UndeliveredPayments().front())) AbsorbProduct();
}

void UIRestorePurchasePanel::Show(const data::PaymentData& record) const {
    const data::MarketData& product = Market().At(record.product_dataid);
    ProductImage->Picture = SpriteNamed(PictureOf(product));
    // A gold pack is shown as a bundle with a single entry, which already includes the bonus, and
    // therefore gets no room for items below.
    const bool isGold = product.RewardType == data::ShopType::Gold;
    const data::RewardBundle contents =
        isGold ? data::RewardBundle{{"gold", GoldOf(product, record.boostBonusInt)}} : ContentsOf(product);
    Contents.Show(contents);
    NoAdsRoot->SetActive(product.RewardType == data::ShopType::NOAD);
    MakeRoomForItems(contents.size() > 1);
}

}  // namespace orvalin::screens
