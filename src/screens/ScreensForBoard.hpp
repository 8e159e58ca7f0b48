/*
 * Declares the board's way to the screens, so that the board needs to know only the BoardScreens
 * interface.
 */
#pragma once

#include "board/BoardScreens.hpp"

namespace orvalin::screens {

/// Hands what the board reports on to the HUD, the results and the menu.
class ScreensForBoard final : public board::BoardScreens {
    // The overrides are private, so they are reached through a BoardScreens reference and not
    // through this class.
    void OpenHud() override;
    void OnAllBallReady(int turnCount) override;
    void OnShootingBall() override;
    void UpdateScore() override;
    void OnChargeMana() override;
    void DoGameSpeedAutoUp(bool needStop) override;
    void OnReturnBallFirstTouch() override;
    void OnReturnBallCommon() override;
    void OnAllBlockDrop() override;
    // The one call that gives the board an answer; the others only tell the screens something.
    Vec2 ManaGaugePosition() const override;
    void OpenLastChance() override;
    void OpenStageCleared(int clearRank, int getRankMedalCount) override;
    void OpenStageFailed() override;
    void OpenInfinityResult() override;
    void OnStageCannotBegin() override;
    void SetInfinityModeInteractable(bool isInteractable) override;
};

}  // namespace orvalin::screens
