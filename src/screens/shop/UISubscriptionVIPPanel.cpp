/*
 * Sells the subscription plans and pays out the gold of the day. Two values in the save drive it:
 * the expiry, whose sign tells whether a plan runs, and the day last stamped. Opening fills in the
 * prices and shows the buttons that fit this state; closing pays what is due and stamps the day. A
 * purchase stamps the day before it closes the popup, so the day is not paid twice.
 */
#include "screens/shop/UISubscriptionVIPPanel.hpp"

#include <algorithm>

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/io/Clock.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/RewardItem.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/purchases/Checkout.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

using data::UserData;

/// Negative without a subscription.
Ticks Expiry() {
    return UserData::Instance().LogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp);
}

bool IsSubscribed() {
    // Only the sign counts and the clock is not asked, so the stored value has to turn negative
    // when a plan ends.
    return Expiry() >= 0;
}

void StampToday() {
    UserData::Instance().SetLogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, Clock::Instance().Today());
}

}  // namespace

void UISubscriptionVIPPanel::OnCreate() {
    for (std::size_t plan = 0; plan < kPlanCount; ++plan) {
        SubscriptionBtns[plan]->OnClick.Set([this, plan] { OnSubscription(plan); });
    }
    // Claiming is just closing, since Close makes the payment.
    GetBtn->OnClick.Set([this] { Close(); });
    PurchasePopup::OnCreate();
}

void UISubscriptionVIPPanel::Open() {
    PurchasePopup::Open();
    for (std::size_t plan = 0; plan < kPlanCount; ++plan) {
        PriceTexts[plan]->SetText(services::Checkout::PriceText(kShopIDs[plan]));
    }
    RewardGoldQuantityTextLoc->ForceKeyChangeWithFormat("COMMON_41", GoldOf(ContentsOf(Market().At(kShopIDs[0]))));
    ShowSubscription();
    // Waits a frame so that the text is measured after the popup has opened.
    CallNextFrame([this] { FitDescription(); }).BoundTo(Object());
}

bool UISubscriptionVIPPanel::Close() {
    // Stamped without a subscription too, so that the popup offers itself only once a day.
    if (shell::IsVipOfTheDayDue()) {
        if (IsSubscribed()) UIShopPopupPanel::DoPayment(kShopIDs[0], 0);
        StampToday();
    }
    return PurchasePopup::Close();
}

bool UISubscriptionVIPPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    const std::string& productID = aPaymentData.product_dataid;
    const bool isPlan = std::find(kShopIDs.begin(), kShopIDs.end(), productID) != kShopIDs.end();
    if (!isPlan || !Object().IsActiveInHierarchy()) return false;
    UIShopPopupPanel::DoPayment(productID, 0);
    // Has to precede Close, which would otherwise find the day still due and grant the first
    // plan's contents on top.
    StampToday();
    return Close();
}

void UISubscriptionVIPPanel::OnSubscription(std::size_t plan) {
    if (!services::Checkout::IsStoreReady()) return;
    // The store may have reported a running plan since the popup opened.
    if (IsSubscribed()) return ShowSubscription();
    services::Checkout::StartPurchase(kShopIDs[plan]);
}

void UISubscriptionVIPPanel::ShowSubscription() {
    const bool isSubscribed = IsSubscribed();
    // One of three states shows: the plans, the claim button or the collected button.
    for (const Handle<Button>& button : SubscriptionBtns) button->Object().SetActive(!isSubscribed);
    GetBtn->Object().SetActive(isSubscribed && shell::IsVipOfTheDayDue());
    ReceivedBtn->Object().SetActive(isSubscribed && !shell::IsVipOfTheDayDue());
    if (!isSubscribed) return;

    const DateTime end = DateTime::FromTicks(Expiry());
    const std::string date = fmt::format("{:04}/{:02}/{:02}", end.Year, end.Month, end.Day);
    for (const auto& label : ExpireDayTextLocs) label->ForceKeyChangeWithFormat("ETC_16", date);
}

void UISubscriptionVIPPanel::FitDescription() const {
    constexpr float kMargin = 10;
    // A text 300 high gets a box and content of 310. Setting the content's y to 0 puts the scroll
    // view back at its start.
    const float height = ProductDescText->PreferredSize().y + kMargin;
    SceneObject& box = ProductDescText->Object();
    SceneObject& content = *box.Parent();
    content.SetSize({content.Size().x, height}).SetAnchoredPosition({content.AnchoredPosition().x, 0});
    box.SetSize({box.Size().x, height});
}

}  // namespace orvalin::screens
