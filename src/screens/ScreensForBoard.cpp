/*
 * Passes the board's events to the panels that show them. Turn, score and ball events go to the
 * HUD, the ends of a game open popups, and a stage that cannot begin leads back to the menu.
 * Nothing is stored here: panels are looked up on each call, and they must be in the registry by
 * then.
 */
#include "screens/ScreensForBoard.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/ingame/UIGameLastChancePanel.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/results/UIGameInfinityResultPanel.hpp"
#include "screens/results/UIGameResultFailurePanel.hpp"
#include "screens/results/UIGameResultSuccessPanel.hpp"

namespace orvalin::screens {

namespace {

UIGameMainPanel& Hud() {
    return *Scene().TheUIGameMainPanel;
}

}  // namespace

void ScreensForBoard::OpenHud() {
    Hud().Open();
}

void ScreensForBoard::OnAllBallReady(int turnCount) {
    Hud().OnAllBallReady(turnCount);
}

void ScreensForBoard::OnShootingBall() {
    Hud().OnShootingBall();
}

void ScreensForBoard::UpdateScore() {
    Hud().UpdateScore();
}

void ScreensForBoard::OnChargeMana() {
    Hud().OnChargeMana();
}

void ScreensForBoard::DoGameSpeedAutoUp(bool needStop) {
    Hud().DoGameSpeedAutoUp(needStop);
}

void ScreensForBoard::OnReturnBallFirstTouch() {
    Hud().OnReturnBallFirstTouch();
}

void ScreensForBoard::OnReturnBallCommon() {
    Hud().OnReturnBallCommon();
}

void ScreensForBoard::OnAllBlockDrop() {
    // Only switches the gather button's group off; nothing in this class switches it on again.
    Hud().UIGatherCanvasGroup->Interactable = false;
}

// Read afresh on each call, so it follows the gauge when the layout moves it.
Vec2 ScreensForBoard::ManaGaugePosition() const {
    return Hud().ManaChargingImg->Object().Position();
}

void ScreensForBoard::OpenLastChance() {
    // This popup hangs on the HUD, unlike the result panels, which the registry holds.
    ShowPopup(Hud().TheUIGameLastChancePanel);
}

void ScreensForBoard::OpenStageCleared(int clearRank, int getRankMedalCount) {
    ShowPopup(Scene().TheUIGameResultSuccessPanel, clearRank, getRankMedalCount);
}

void ScreensForBoard::OpenStageFailed() {
    ShowPopup(Scene().TheUIGameResultFailurePanel);
}

void ScreensForBoard::OpenInfinityResult() {
    ShowPopup(Scene().TheUIGameInfinityResultPanel);
}

void ScreensForBoard::OnStageCannotBegin() {
    // This also terminates the board's world, so the caller should not count on the world after it
    // returns.
    LeaveForMenu();
}

void ScreensForBoard::SetInfinityModeInteractable(bool isInteractable) {
    Scene().TheUIMainMenuPanel->InfinityModeBtn->Interactable = isInteractable;
}

}  // namespace orvalin::screens
