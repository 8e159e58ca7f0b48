#pragma once

#include "flows/FlowTest.hpp"
#include "screens/hud/UIGameMainPanel.hpp"

namespace orvalin {

/// For what happens during a game. It skips the way there; the game itself is played through real taps.
class HudFlowTest : public FlowTest {
protected:
    /// Sturdy enough that no volley of these tests clears it, and without a help page.
    static constexpr int kSturdyStage = 27;

    static screens::UIGameMainPanel& Hud();
    static void SetGold(std::int64_t gold);

    /// Starts the game, and puts the aiming tutorial away.
    void StartPastTutorial();
    /// Each leaves the present game for another, and waits until that is ready. Stages count from 1.
    void Play(int stage);
    void PlayEndless();

    /// Taps one of the HUD's controls.
    void TapHud(std::string_view name);
    /// Taps an item's button, and waits until it has taken effect.
    void UseItem(int index);
    /// Plays a turn that hits nothing: fires, and recalls the balls at once.
    void WasteTurn();
    void LoseGame();
};

}  // namespace orvalin
