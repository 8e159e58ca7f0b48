/*
 * Ends the game on the board and goes on to the menu or to another game. The menu is asked for at
 * once, while a new game waits a frame and then goes through CheckAdsPlay, which is handed the
 * start as a callback.
 */
#include "screens/LeaveGame.hpp"

#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using board::GameManager;

/// A frame passes before the start, by when the old board's bricks are gone.
void LeaveFor(std::function<void()> start, bool isFirstStage) {
    // The world is ended now, and only the start is put off. The callback owns its captures, since
    // it runs after this call has returned.
    GameManager::Instance().TheWorld.TerminateWorld();
    CallNextFrame(
        [start = std::move(start), isFirstStage] { data::UserData::Instance().CheckAdsPlay(start, isFirstStage); });
}

}  // namespace

void LeaveForMenu() {
    GameManager::Instance().TheWorld.TerminateWorld();
    shell::SceneStateManager::Instance().SendMessage(shell::SceneChangeStateMessage(shell::SceneState::Main));
}

void LeaveForStage(int stageIndex, bool isFirstStage) {
    LeaveFor([stageIndex] { GameManager::Instance().StartStage(stageIndex); }, isFirstStage);
}

void LeaveForEndlessGame() {
    LeaveFor([] { GameManager::Instance().StartGameModeInfinity(); }, false);
}

}  // namespace orvalin::screens
