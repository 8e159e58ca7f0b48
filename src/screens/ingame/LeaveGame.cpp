#include "screens/ingame/LeaveGame.hpp"

#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "screens/GameHud.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using board::GameManager;

template <class Popup>
void CloseIfShown(const Handle<Popup>& popup) {
    if (IsShown(popup)) popup->Close();
}

/// A frame passes before the start, by when the old board's bricks are gone.
void LeaveFor(std::function<void()> start, bool isFirstStage) {
    EndGame();
    CallNextFrame(
        [start = std::move(start), isFirstStage] { data::UserData::Instance().CheckAdsPlay(start, isFirstStage); });
}

}  // namespace

void EndGame() {
    // The pause and the results may have opened over these. The shop goes first: it leaves the gold counter lifted for
    // as long as the item purchase shows.
    CloseIfShown(Scene().TheUIShopPopupPanel);
    CloseIfShown(GameHud::Instance().ItemPurchasePanel());
    GameManager::Instance().TheWorld.TerminateWorld();
}

void LeaveForMenu() {
    EndGame();
    shell::SceneStateManager::Instance().SendMessage(shell::SceneChangeStateMessage(shell::SceneState::Main));
}

void LeaveForStage(int stageIndex, bool isFirstStage) {
    LeaveFor([stageIndex] { GameManager::Instance().StartStage(stageIndex); }, isFirstStage);
}

void LeaveForEndlessGame() {
    LeaveFor([] { GameManager::Instance().StartGameModeInfinity(); }, false);
}

}  // namespace orvalin::screens
