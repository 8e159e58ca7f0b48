/*
 * Binds digit keys to shortcuts that put the game into states that are slow to reach by playing.
 * RunDevelopmentKeys looks through a table of keys and plain functions and runs the first match.
 * SceneStateManager::Update calls it in each frame, in development and past the title only. The
 * longest action, the stage reload, runs on as a routine over several frames.
 */
#include "shell/DevelopmentKeys.hpp"

#include "board/game/GameManager.hpp"
#include "data/constant/Addresses.hpp"
#include "data/save/UserData.hpp"
#include "engine/io/Clock.hpp"
#include "engine/scene/Input.hpp"
#include "framework/components/ScoreTextInst.hpp"
#include "framework/components/SpawnEffect.hpp"
#include "framework/windows/UIPopup.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/Screens.hpp"
#include "shell/UserRewardInfo.hpp"

namespace orvalin::shell {
namespace {

// The time stamps are cleared along with the counters. A counter of 0 makes the first gift of its
// ladder the next one.
void ResetGiftLadders() {
    data::PackedServiceData& service = data::UserData::Instance().Service();
    service.SetSequentialRewardDay(0);
    service.SetSequentialRewardDayResetTimeStamp(0);
    service.SetParadeRewardDay(0);
    service.SetParadeRewardDayResetTimeStamp(0);
}

void OfferDailyReward() {
    // One less than today satisfies the "earlier than today" test of IsDailyRewardDue, so the
    // reward counts as unclaimed when the popup opens.
    data::UserData::Instance().Service().SetDailyRewardDayResetTimeStamp(Clock::Instance().Today() - 1);
    Screens::Instance().Show(Screens::Popup::DailyReward);
}

void PlayTestFlyIn() {
    Screens::Instance().DirectorUserRewardInfo({
        .InventoryItem = data::UserData::Instance().CurrencyItem(data::UnifiedInventoryCurrencyType::Gold),
        .TargetPos = SceneInstanceManager::Instance().CollectCoinTargetTransform->Position(),
    });
}

void ShakeCamera() {
    board::GameManager::Instance().DoCameraShake(0.334f);
}

void GrantStars() {
    // Adds the difference, as there is no direct setting here: a player with 10 stars gets 989
    // more.
    data::UserData::Instance().AddStars(999 - data::UserData::Instance().Stars());
}

// The count is a template argument so that each variant is a function without parameters, as the
// shortcut table requires.
template <int Count>
void ShowExtraBallText() {
    const SceneInstanceManager& scene = SceneInstanceManager::Instance();
    framework::SpawnScoreText(*scene.ExtraBallTextPool, {0, 0}, "Base Layer.ExtraBallTextInst_Open",
                              *scene.ExtraBallTextInstRoot)
        .Init(Count, true);
}

/// Falls back on the packaged map, so that a failure leaves something to play.
Routine etorReloadStage(int stageIndex) {
    board::GameManager& game = board::GameManager::Instance();
    // The world is emptied first, because its state None is how the wait below tells that no map
    // has arrived yet.
    game.TheWorld.TerminateWorld();
    game.WebStartStage(stageIndex);
    const auto isBoardEmpty = [&game] { return game.TheWorld.TheState == board::OVWorld::State::None; };
    // The request holds the input block.
    while (isBoardEmpty() && ApplicationManager::Instance().PreventEmptyCount() != 0) co_await NextFrame();
    // Still empty after the request has ended means that it brought no map.
    if (isBoardEmpty()) game.StartStage(stageIndex);
}

/// Plays the present stage afresh, as the stage editor has it.
void ReloadStageFromEditor() {
    // The block must be free beforehand, since the reload reads its count as the sign of its own
    // request; another holder would prolong the wait.
    const bool isOnTheBoard = IsInGame() && framework::UIPopup::LastPopupStack().empty() &&
                              ApplicationManager::Instance().PreventEmptyCount() == 0;
    if (!isOnTheBoard || Constant::EditorServerURL().empty()) return;
    board::GameManager& game = board::GameManager::Instance();
    game.StartRoutine(etorReloadStage(game.StageIndex));
}

constexpr std::pair<Key, void (*)()> kShortcuts[] = {
    {Key::Digit1, ResetGiftLadders},     {Key::Digit2, OfferDailyReward},
    {Key::Digit3, PlayTestFlyIn},        {Key::Digit4, ShakeCamera},
    {Key::Digit5, GrantStars},           {Key::Digit6, ShowExtraBallText<2>},
    {Key::Digit7, ShowExtraBallText<3>}, {Key::Digit8, ReloadStageFromEditor},
};

}  // namespace

void RunDevelopmentKeys() {
    for (const auto& [key, action] : kShortcuts) {
        // Returning here limits a frame to one action: with 1 and 4 pressed together, only the
        // ladders are reset.
        if (Input::Instance().WasPressed(key)) return action();
    }
}

}  // namespace orvalin::shell
