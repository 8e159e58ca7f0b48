/*
 * Shows the seven daily gifts and pays the due one when the player claims it. Open reads the due
 * day from the save and draws the cells from it. Both buttons lead to Close, which doesn't close
 * at once but starts a routine that stamps the tick, pays, lingers and then closes through the
 * base class. A watched video changes the multiplier before that routine starts.
 */
#include "screens/rewards/UIDailyRewardPanel.hpp"

#include "board/InputBlock.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/io/Clock.hpp"
#include "framework/components/AnimatorExt.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/shop/RewardItem.hpp"
#include "screens/shop/UISubscriptionVIPPanel.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

using data::UserData;

constexpr StateHash kGetState = HashState("Base Layer.Get");
/// From the payment until the popup closes.
constexpr float kLingerSeconds = 0.667f;
constexpr float kFaintSparkleAlpha = 0.25f;

/// The day of the cycle that is paid next. A restored save may hold one outside it, and then starts the cycle afresh.
int DueDay() {
    const int day = UserData::Instance().Service().DailyRewardDay();
    return day >= 0 && day < UIDailyRewardPanel::kDayCount ? day : 0;
}

const data::RewardBundle& RewardOf(int day) {
    return data::DataManager::Instance().RawDailyRewardDataCollection.DataArray.at(day).CustomDataHashtable;
}

// The day moves on only with a payment and wraps after the last: (6 + 1) % 7 is 0.
void Pay(int day, int multiplier) {
    GrantBundle(RewardOf(day), multiplier);
    data::PackedServiceData& service = UserData::Instance().Service();
    service.SetDailyRewardDay((day + 1) % UIDailyRewardPanel::kDayCount);
    service.SetDailyRewardDayResetTimeStamp(Clock::Instance().Today());
    shell::LogCountEvent("daliy_Bonus");
}

void OfferVipOfTheDay() {
    if (shell::IsVipOfTheDayDue()) ShowPopup(Scene().TheUISubscriptionVIPPanel);
}

}  // namespace

void UIRewardByTypeAsset::Show(const data::RewardBundle& bundle) const {
    // Each call switches one root on and the other off, so gold and an item don't show together in
    // a cell.
    const auto choose = [this](bool isGold) {
        GoldRoot->SetActive(isGold);
        ItemRoot->SetActive(!isGold);
    };
    RewardItem::DispatchWith(
        bundle,
        [&](int quantity) {
            choose(true);
            GoldQuantityText->SetText(framework::NumberText(quantity));
        },
        [&](const std::string& itemID, int quantity) {
            choose(false);
            ItemQuantityText->SetText(framework::NumberText(quantity));
            ItemIconImage->Picture = data::DataManager::Instance().ItemSprite(itemID);
        });
}

void UIDailyRewardPanel::Open() {
    DoubleRewardPopup::Open();
    _isGetAnimating = false;
    const int today = DueDay();
    for (int day = 0; day < kDayCount; ++day) ShowDay(day, today);
    ShowSparkles(today);
}

// With `today` at 2, days 0 and 1 are greyed and ticked, day 2 has the golden frame, and days 3 to
// 6 keep their outline and caption.
void UIDailyRewardPanel::ShowDay(int day, int today) const {
    const UIDailyRewardAsset& cell = TheUIDailyRewardAssets[day];
    cell.TodayImage->Object().SetActive(day == today);
    cell.FrameImage->SetEnabled(day != today);
    cell.DayTextLoc->Object().SetActive(day != today);
    cell.DayTextLoc->ForceKeyChangeWithFormat("COMMON_23", day + 1);
    cell.TheUIRewardByTypeAsset.Show(RewardOf(day));

    const bool isTaken = day < today;
    // Activating the tick is enough for a taken day, because its animator starts with the tick
    // shown.
    cell.GetAnimator->Object().SetActive(isTaken);
    // Both outcomes are written, since a cell that was grey must turn fresh again when the cycle
    // restarts.
    for (const Handle<CanvasGroup>& group : cell.DisableEffComponents) group->Greyed = isTaken ? 1 : 0;
    for (const Handle<Image>& image : cell.DisableImgComponents)
        image->Tint = isTaken ? DisableImgColor : EnableImgColor;
}

void UIDailyRewardPanel::ShowSparkles(int today) const {
    for (int day = 0; day < kLastDay; ++day) TodayPartEffSets[day].Root->Object().SetActive(day == today);
    for (const Handle<ParticleSystem>& system : Day7PartEffSets.Particles) {
        system->Tint.a = today == kLastDay ? 1 : kFaintSparkleAlpha;
    }
}

bool UIDailyRewardPanel::Close() {
    // The flag is set and tested in one step, so a second tap can't start a second payment. Open
    // clears it.
    if (std::exchange(_isGetAnimating, true)) return true;
    StartRoutine(etorGetDirector());
    return false;
}

Routine UIDailyRewardPanel::etorGetDirector() {
    {
        // Held to the end of this block, so input stays blocked through the stamp, the payment and
        // the pause.
        const board::InputBlock block;
        framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIRewardGet);
        // Read before Pay, which moves the saved day on; the tick and the reward must belong to
        // the same day.
        const int dayIndex = DueDay();
        const Handle<Animator> tick = TheUIDailyRewardAssets[dayIndex].GetAnimator;
        tick->Object().SetActive(true);
        tick->SetTrigger("Get");
        // A frame passes before the first check, to let the trigger take effect.
        do {
            co_await NextFrame();
        } while (framework::AnimatorExt::GetNameHashImmediatly(*tick) == kGetState);

        // If the routine is stopped before this point, nothing is paid and the same day stays due.
        Pay(dayIndex, Multiplier());
        co_await Seconds(kLingerSeconds);
    }
    // The offer waits a frame, so that it comes after this popup's own closing.
    CallNextFrame(OfferVipOfTheDay);
    // The call names the base class because this class's Close would only find the claim already
    // started and return.
    UIPopupPanel::Close();
}

}  // namespace orvalin::screens
