/*
 * Passes each request made through the MainMenu interface to the same-named member of the scene's
 * UIMainMenuPanel. The panel is looked up anew at every call, so nothing here has to be updated
 * when the scene's panel changes.
 */
#include "screens/menu/MenuForScreens.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"

namespace orvalin::screens {
namespace {

// Dereferences the scene's handle without a test, so the panel has to exist before any of these
// calls is made.
UIMainMenuPanel& Panel() {
    return *Scene().TheUIMainMenuPanel;
}

}  // namespace

void MenuForScreens::ShowNotifyLocKey(const std::string& locKey) {
    // Only the key is passed on, so the toast takes the panel's defaults: white, at normal scale,
    // for 2.5 seconds.
    Panel().ShowNotifyLocKey(locKey);
}

void MenuForScreens::DoUserRewardDirector(shell::UserRewardInfo aUserRewardInfo) {
    Panel().DoUserRewardDirector(std::move(aUserRewardInfo));
}

void MenuForScreens::OnForceCurrencyGold() {
    Panel().OnForceCurrencyGold();
}

void MenuForScreens::OnChangeCurrencyGold() {
    Panel().OnChangeCurrencyGold();
}

void MenuForScreens::OverayGoldBtn(bool isOverlay) {
    Panel().OverayGoldBtn(isOverlay);
}

Handle<Canvas> MenuForScreens::GoldBtnCanvas() {
    return Panel().GoldBtnCanvas;
}

void MenuForScreens::ForceSetupFromRemoveADItem() {
    Panel().ForceSetupFromRemoveADItem();
}

void MenuForScreens::RefreshShowHideStarterKit() {
    Panel().RefreshShowHideStarterKit();
}

void MenuForScreens::UpdateSequentialReward() {
    Panel().UpdateSequentialReward();
}

void MenuForScreens::UpdateParadeReward() {
    Panel().UpdateParadeReward();
}

void MenuForScreens::UpdateCurrencyStar() {
    Panel().UpdateCurrencyStar();
}

void MenuForScreens::OnClickSequentialRewardBtn() {
    Panel().OnClickSequentialRewardBtn();
}

void MenuForScreens::OnClickParadeRewardBtn() {
    Panel().OnClickParadeRewardBtn();
}

void MenuForScreens::OnClickCurrencyStarRewardBtn() {
    Panel().OnClickCurrencyStarRewardBtn();
}

}  // namespace orvalin::screens
