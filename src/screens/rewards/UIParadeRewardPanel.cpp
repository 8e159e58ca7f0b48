/*
 * Runs the parade, a row of gifts taken strictly in order, each free, for a video or for money. A
 * tap looks up the next step and sends it down one of the three paths. They meet in Complete,
 * which saves the progress, logs it and redraws. The saved count of taken steps decides what is
 * shown and what can be claimed.
 */
#include "screens/rewards/UIParadeRewardPanel.hpp"

#include "data/constant/Economy.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "framework/sound/SoundManager.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/rewards/Countdown.hpp"
#include "screens/rewards/ParadeStep.hpp"
#include "screens/shop/RewardItem.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "services/purchases/Checkout.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

constexpr int kStepCount = Constant::ParadeRewardMaxCount;

}  // namespace

void UIParadeRewardPanel::OnCreate() {
    for (int step = 0; step < kStepCount; ++step) {
        TheItemAssets[step].GetBtn->OnClick.Set([this, step] { OnClickItemGetBtn(step); });
    }
    PurchasePopup::OnCreate();
}

void UIParadeRewardPanel::Open() {
    PurchasePopup::Open();
    // Close undoes this with RestoreGoldCounter, so the two calls must stay paired.
    LiftGoldCounter();
    // The countdown has no end of its own, so a new opening replaces the old routine instead of
    // adding another.
    RestartRoutine(_countdown, etorCountDownToMidnight(TimeLeftText));
    PriceText->SetText(services::Checkout::PriceText(ParadeStep::kProductID));
    UpdateItems(false);
}

bool UIParadeRewardPanel::Close() {
    PurchasePopup::Close();
    RestoreGoldCounter();
    return true;
}

// The button's own index is ignored in favour of the saved progress, so a tap can't claim a step
// out of order.
void UIParadeRewardPanel::OnClickItemGetBtn(int /*index*/) {
    const int step = shell::ParadeRewardsTaken();
    // With everything taken there is no next step, and ParadeStep::At would throw.
    if (step == kStepCount) return;

    switch (ParadeStep::At(step).Costs) {
        case ParadeStep::Price::Free: return Claim(step);
        case ParadeStep::Price::Money: return services::Checkout::StartPurchase(ParadeStep::kProductID);
        case ParadeStep::Price::Video:
            services::ShowRewardedVideo([self = Handle(this), step](bool isWatched) {
                // `step` is the one that was next at the tap. A video that isn't watched to its
                // end leaves the progress as it was.
                if (isWatched) self->Claim(step);
            });
    }
}

bool UIParadeRewardPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    // False leaves the payment to others: it is for another product, or this popup isn't live.
    if (!IsLive() || aPaymentData.product_dataid != ParadeStep::kProductID) return false;
    UIShopPopupPanel::DoPayment(aPaymentData.product_dataid, aPaymentData.boostBonusInt);

    // A deferred payment may arrive when another step is next, and must not cost the player that gift.
    const int step = shell::ParadeRewardsTaken();
    // Complete and not Claim, which would grant the step's contents on top of DoPayment. The count
    // is checked first because At throws past the last step.
    if (step < kStepCount && ParadeStep::At(step).Costs == ParadeStep::Price::Money) Complete(step);
    return true;
}

void UIParadeRewardPanel::Claim(int step) {
    GrantBundle(ParadeStep::At(step).Contents);
    Complete(step);
}

// The progress is saved before the redraw, which reads it again. Steps count from 0 but are saved
// and logged from 1: finishing step 2 stores 3.
void UIParadeRewardPanel::Complete(int step) {
    data::UserData::Instance().Service().SetParadeRewardDay(step + 1);
    shell::LogCountEvent(ParadeStep::At(step).CountEvent);
    shell::ApplicationManager::Instance().LogEventService("GetParade", std::to_string(step + 1));
    UpdateItems(true);
    MainMenu::Instance().UpdateParadeReward();
}

// With `next` at 2, steps 0 and 1 are obtained, step 2 is offered, and the rest are locked. If
// `needAnim` is set, step 1 gets the stamp while step 0 just shows its tick.
void UIParadeRewardPanel::UpdateItems(bool needAnim) {
    if (needAnim) framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIRewardGet);
    const int next = shell::ParadeRewardsTaken();
    // Once the last gift is taken, the countdown replaces the note, and no button below matches
    // `next`, so none can be tapped.
    TimeLeftText->Object().Parent()->SetActive(next == kStepCount);
    Note->SetActive(next < kStepCount);

    for (int step = 0; step < kStepCount; ++step) {
        const ItemAsset& item = TheItemAssets[step];
        item.GetBtn->Interactable = step == next;
        if (step < next) {
            item.ListAnim->SetTrigger("Obtain");
            item.GetBtnDecoAnim->SetTrigger("Obtain");
            item.CheckAnim->SetTrigger(needAnim && step == next - 1 ? "Get" : "GetEnd");
        } else {
            item.ListAnim->SetTrigger(step == next ? "Will" : "Default");
            item.GetBtnDecoAnim->SetTrigger(step == next ? "Will" : "Lock");
            item.CheckAnim->SetTrigger("Default");
        }
    }
}

}  // namespace orvalin::screens
