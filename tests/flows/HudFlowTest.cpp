/*
 * Brings a game into the state a test needs and plays its turns, for the in-game tests that derive
 * from this class. Most helpers end in a wait, so the next tap finds the board ready.
 */
#include "flows/HudFlowTest.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"

namespace orvalin {

screens::UIGameMainPanel& HudFlowTest::Hud() {
    return *screens::Scene().TheUIGameMainPanel;
}

void HudFlowTest::SetGold(std::int64_t gold) {
    // Adding the difference sets the exact amount from any balance, also downwards.
    User().AddGold(gold - User().Gold());
    screens::Scene().TheUIMainMenuPanel->OnForceCurrencyGold();
}

void HudFlowTest::StartPastTutorial() {
    Start();
    AwaitPopup("UIGameIntroHelpPanel");
    Game().Back();
}

void HudFlowTest::Play(int stage) {
    // Stages count from 0 here, so Play(27) asks for 26.
    screens::LeaveForStage(stage - 1, true);
    Await("the stage", [&] { return State().World.Stage == stage && State().World.State == "AllBallReady"; });
    Ready();
}

void HudFlowTest::PlayEndless() {
    screens::LeaveForEndlessGame();
    Await("endless mode", [&] { return State().World.Mode == "Infinity"; });
    Ready();
}

void HudFlowTest::TapHud(std::string_view name) {
    Tap(fmt::format("UIGameMainPanel/{}", name));
}

void HudFlowTest::UseItem(int index) {
    TapHud(fmt::format("UseBtn#{}", index));
    Ready();
}

void HudFlowTest::WasteTurn() {
    Shoot(80);
    TapHud("GatherBtn");
    Ready();
}

void HudFlowTest::LoseGame() {
    // Bounds the loop, so a game that cannot be lost fails below instead of running on.
    constexpr int kMostTurns = 16;
    for (int turn = 0; turn < kMostTurns && TopPopup().empty(); ++turn) WasteTurn();
    ASSERT_EQ(TopPopup(), "UIGameLastChancePanel");
}

}  // namespace orvalin
