/*
 * Pays out a won stage and plays the result as a timed sequence. Open adds the stars and the gold
 * to the user data at once; routines then light the stars, count up the star meter and, if there
 * are coins, count and fly those, so the display catches up with values already stored. Next and
 * Close both go through the rating question first and then through Hide, which restores the gold
 * counter that Open lifted.
 */
#include "screens/results/UIGameResultSuccessPanel.hpp"

#include <cmath>
#include <utility>

#include "board/game/GameManager.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Scoring.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/Saturate.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "framework/tween/pTween.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/results/VideoGold.hpp"
#include "screens/settings/UIRatingPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/RewardsDue.hpp"

namespace orvalin::screens {
namespace {

using board::GameManager;
using data::UserData;
using framework::SoundManager;

constexpr float kFirstStarDelay = 0.7f;
constexpr float kStarInterval = 0.4f;
/// From a star's start until it lands.
constexpr float kStarSoundDelay = 0.15f;
// Leaves time for three stars: they start at 0.7, 1.1 and 1.5 seconds, and the last one lands at
// 1.65.
constexpr float kCountingDelay = 2;
constexpr float kStarCountSeconds = 0.6667f;
constexpr float kCoinCountSeconds = 0.334f;
constexpr float kCoinFlightSeconds = 1;

std::int64_t StarQuantity() {
    return UserData::Instance().Stars();
}

/// How far a count from `begin` to `end` has come at `t`, in whole steps and the part of the next one. Counted in steps
/// from `begin`, since a float holds neither every count nor the largest.
std::pair<std::int64_t, float> CountAt(std::int64_t begin, std::int64_t end, float t) {
    // From 10 to 13 at t = 0.5 there are 1.5 steps, which gives a count of 11 and half of the way
    // to 12.
    const double steps = (static_cast<double>(end) - static_cast<double>(begin)) * static_cast<double>(t);
    const double whole = std::floor(steps);
    const std::int64_t count = begin + Saturate<std::int64_t>(whole);
    // At the end of the tween the target is returned as it is, so rounding in the double cannot
    // leave the count beside it.
    return {t >= 1 ? end : count, static_cast<float>(steps - whole)};
}

}  // namespace

void UIGameResultSuccessPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    NextBtn->OnClick.Set([this] { OnClickNextBtn(); });
    TheStarMeter.CurrencyStarRewardBtn->OnClick.Set([] { MainMenu::Instance().OnClickCurrencyStarRewardBtn(); });
    BindVideoGold(*ADGoldBtn, *AdFreeGoldRewardText, [] {
        shell::LogCountEvent("reward3_gold10");
        shell::ApplicationManager::Instance().LogEventService("Etc", "free_result");
    });
    UIPopupPanel::OnCreate();
}

void UIGameResultSuccessPanel::Open(int clearRank, int getRankMedalCount) {
    Open();
    LiftGoldCounter();
    // Locks the popup until etorUpdateCurrencyStar starts to count. The star reward button has a
    // lock of its own, which lasts until the coins are done too.
    TheCanvasGroup->Interactable = false;
    TheStarMeter.ShowEarned(false);
    TheStarMeter.CurrencyStarRewardBtn->Interactable = false;
    SoundManager::Instance().PlaySFX(Constant::AudEffID_UIGameSuccess);
    ADGoldBtn->Interactable = services::AdsManager::Instance().IsRewardVideoLoaded();
    // Without a loaded video the button is hidden here, where the endless card only disables it.
    ADGoldBtn->Object().SetActive(ADGoldBtn->Interactable);

    for (int star = 0; star < Constant::ScoreStarRankCount; ++star) {
        // A star may still be lit from an earlier Open, so each is switched off before the earned
        // ones get their routine.
        ScoreStarAnims[star]->SetTrigger("Off");
        if (star < clearRank) StartRoutine(etorLightStar(star));
    }

    const GameManager& game = GameManager::Instance();
    // Read before AddStars, as the meter counts from here to the quantity read again at the end of
    // this method.
    const std::int64_t starsBefore = StarQuantity();
    UserData::Instance().AddStars(getRankMedalCount);
    UserData::Instance().AddGold(game.CollectCoinCount);
    TheStarMeter.ShowCount(starsBefore, shell::StarsPerReward());
    CollectCoinText->SetText(framework::CountText(0));
    StageText->ForceKeyChangeWithFormat("RESULT_STAGE", game.TheWorld.TheStageData.Text);
    StartRoutine(etorCountAfterStars(starsBefore, StarQuantity()));
}

Routine UIGameResultSuccessPanel::etorLightStar(int index) const {
    co_await Seconds(kFirstStarDelay + kStarInterval * static_cast<float>(index));
    ScoreStarAnims[index]->SetTrigger("On");
    co_await Seconds(kStarSoundDelay);
    SoundManager::Instance().PlaySFX(Constant::AudEffID_UIResultGetStar);
}

Routine UIGameResultSuccessPanel::etorCountAfterStars(std::int64_t beginQuantity, std::int64_t endQuantity) {
    co_await Seconds(kCountingDelay);
    DoUpdateCurrencyStar(beginQuantity, endQuantity);
}

void UIGameResultSuccessPanel::DoUpdateCurrencyStar(std::int64_t beginQuantity, std::int64_t endQuantity) {
    StartRoutine(etorUpdateCurrencyStar(beginQuantity, endQuantity));
}

Routine UIGameResultSuccessPanel::etorUpdateCurrencyStar(std::int64_t beginQuantity, std::int64_t endQuantity) {
    // Unlocked as the count begins, so the player need not wait for it and can leave midway.
    TheCanvasGroup->Interactable = true;
    TheStarMeter.ShowEarned(false);
    // Capturing by reference holds across the wait, because the parameters are taken by value and
    // live in the coroutine's frame.
    const auto show = [&](float t) {
        const auto [stars, onToNext] = CountAt(beginQuantity, endQuantity, t);
        TheStarMeter.ShowCount(stars, shell::StarsPerReward(), onToNext);
    };
    co_await framework::pTween::To(kStarCountSeconds, show);
    // Shown only after the count, so that the meter does not announce a reward before it has
    // visibly reached it.
    TheStarMeter.ShowEarned(endQuantity >= shell::StarsPerReward());

    // With no coins the count and the flight are skipped, and the reward button is freed straight
    // after the stars.
    if (const int coins = GameManager::Instance().CollectCoinCount; coins > 0) co_await etorCountCoins(coins);
    TheStarMeter.CurrencyStarRewardBtn->Interactable = true;
}

Routine UIGameResultSuccessPanel::etorCountCoins(int coins) {
    const auto show = [&](float t) { CollectCoinText->SetText(framework::CountText(CountAt(0, coins, t).first)); };
    co_await framework::pTween::To(kCoinCountSeconds, show);
    FlyGold(coins, CollectCoinIconImg->Object().Position());
    // Holds back the caller, which frees the star reward button only when this routine returns.
    co_await Seconds(kCoinFlightSeconds);
}

void UIGameResultSuccessPanel::ForceUpdateCurrencyStar() {
    // Takes the stars from the user data afresh, not from the quantities captured in Open, and
    // shows them without a count.
    TheStarMeter.ShowCount(StarQuantity(), shell::StarsPerReward());
    TheStarMeter.ShowEarned(StarQuantity() >= shell::StarsPerReward());
}

bool UIGameResultSuccessPanel::AskForRating() {
    UserData& user = UserData::Instance();
    if (GameManager::Instance().TheWorld.TheStageData.DataIndex != Constant::RatingOpenStageIndex || user.IsRating())
        return false;
    // Set as soon as the question is put, whatever the answer. The first press of Next or Close on
    // that stage therefore leaves the result open, and the next press goes through.
    user.SetIsRating(true);
    ShowPopup(Scene().TheUIRatingPanel);
    return true;
}

void UIGameResultSuccessPanel::Hide() {
    // The base Close, since the override would ask for the rating and go on to the menu.
    UIPopupPanel::Close();
    RestoreGoldCounter();
}

void UIGameResultSuccessPanel::OnClickNextBtn() {
    if (AskForRating()) return;
    Hide();
    const auto stageCount = static_cast<int>(data::DataManager::Instance().RawStageDataCollection.DataArray.size());
    // Wraps after the last stage: with 50 stages, index 49 leads to 50 % 50 = 0. The table must
    // hold at least one stage, as its size is the divisor.
    const int next = (GameManager::Instance().StageIndex + 1) % stageCount;
    // So that the stage list opens where the player has got to, and not where they last tapped it.
    UserData::Instance().Personal().SetLastPlayedStageIndex(next);
    shell::ApplicationManager::Instance().LogInGameFlowEvent("Success", "Next");
    LeaveForStage(next, false);
}

bool UIGameResultSuccessPanel::Close() {
    // False tells the caller that the popup is still open behind the question.
    if (AskForRating()) return false;
    Hide();
    shell::ApplicationManager::Instance().LogInGameFlowEvent("Success", "Main");
    LeaveForMenu();
    return true;
}

}  // namespace orvalin::screens
