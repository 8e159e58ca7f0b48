/*
 * Gives out the day's gifts one after another, each for a watched video. The number of gifts
 * taken, read from SequentialRewardsTaken, drives everything: it is the index of the next gift,
 * and it decides the bar, the tiles, the button and the note. A claim saves the new number first
 * and then redraws from it. Open lifts the gold counter and Close puts it back, so the two have to
 * stay paired.
 */
#include "screens/rewards/UISequentialRewardPanel.hpp"

#include "data/constant/Economy.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/tween/pTween.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/rewards/Countdown.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

// One event for each gift, in the order of `kGiftGold`. The assertion below stops the build if the
// number of gifts changes without this list.
constexpr std::array kCountEvents{"Free_gift_300", "Free_gift_500", "Free_gift_700"};
static_assert(kCountEvents.size() == UISequentialRewardPanel::kGiftCount);

/// The bar moves on for this long, and then the gift is ticked off.
constexpr float kSlideSeconds = 0.334f;

/// The bar's value while that many gifts are claimed.
float ProgressAt(int claimed) {
    // The bar runs one step ahead of the claims: none claimed gives 1 tick, one gives 2, two give
    // 3. With all three claimed it stays at 3, since no further gift follows.
    return static_cast<float>(std::min(claimed + 1, UISequentialRewardPanel::kGiftCount)) *
           Constant::SequentialRewardEachTick;
}

}  // namespace

void UISequentialRewardPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    GetBtn->OnClick.Set([this] { OnClickGetBtn(); });
    UIPopupPanel::OnCreate();
}

void UISequentialRewardPanel::Open() {
    UIPopupPanel::Open();
    LiftGoldCounter();
    RestartRoutine(_countdown, etorCountDownToMidnight(TimeLeftText));
    UpdateItems(false);
}

bool UISequentialRewardPanel::Close() {
    UIPopupPanel::Close();
    RestoreGoldCounter();
    return true;
}

void UISequentialRewardPanel::OnClickGetBtn() {
    const int gift = shell::SequentialRewardsTaken();
    if (gift == kGiftCount) return;
    // The gift is fixed at the press and carried through the video. A video that wasn't watched to
    // its reward claims nothing.
    services::ShowRewardedVideo([self = Handle(this), gift](bool isWatched) {
        if (isWatched) self->Claim(gift);
    });
}

void UISequentialRewardPanel::Claim(int gift) {
    // Gifts count from 0 and the saved number from 1, so claiming gift 0 saves 1. This has to come
    // before UpdateItems, which reads the number back.
    data::UserData::Instance().Service().SetSequentialRewardDay(gift + 1);
    shell::LogCountEvent(kCountEvents[gift]);
    shell::ApplicationManager::Instance().LogEventService("GetDay3", std::to_string(gift + 1));
    GrantGold(kGiftGold[gift]);
    UpdateItems(true);
    MainMenu::Instance().UpdateSequentialReward();
}

void UISequentialRewardPanel::UpdateItems(bool needAnim) {
    if (needAnim) framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIRewardGet);
    const int next = shell::SequentialRewardsTaken();
    GetBtn->Interactable = next < kGiftCount;
    TimeLeftText->Object().Parent()->SetActive(next == kGiftCount);
    Note->SetActive(next < kGiftCount);

    for (int gift = 0; gift < kGiftCount; ++gift) {
        // The gift just claimed is left to etorTickOff, so that its tick waits for the bar. After
        // the first claim `next` is 1: gift 0 waits, gift 1 gets "Notify" and gift 2 "Default".
        if (needAnim && gift == next - 1) {
            StartRoutine(etorTickOff(gift));
            continue;
        }
        TheItemAssets[gift].RewardIconAnim->SetTrigger(gift == next ? "Notify" : "Default");
        TheItemAssets[gift].CheckAnim->SetTrigger(gift < next ? "GetEnd" : "Default");
    }
    MoveSlider(next, needAnim);
    RewardCountText->SetText(fmt::format("{0} / {1}", next, kGiftCount));
}

void UISequentialRewardPanel::MoveSlider(int claimed, bool needAnim) {
    if (!needAnim) return TheSlider->SetValue(ProgressAt(claimed));
    // The first claim slides from 1 tick to 2. The last starts and ends at 3, so the bar rests
    // while the tick still waits its time.
    StartRoutine(framework::pTween::To(kSlideSeconds, ProgressAt(std::max(claimed - 1, 0)), ProgressAt(claimed),
                                       [this](float value) { TheSlider->SetValue(value); }));
}

Routine UISequentialRewardPanel::etorTickOff(int gift) const {
    co_await Seconds(kSlideSeconds);
    TheItemAssets[gift].RewardIconAnim->SetTrigger("Default");
    TheItemAssets[gift].CheckAnim->SetTrigger("Get");
}

}  // namespace orvalin::screens
