/*
 * Opens the popups that the HUD leads to: the pause popup, and the shop on its gold or ball tab.
 * It also pauses the game when the app itself is paused, unless an ad, a result, a tutorial or
 * another of the checked popups is in the way.
 */
#include <algorithm>

#include "engine/core/LetterCase.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGameLastChancePanel.hpp"
#include "screens/ingame/UIGamePausePopupPanel.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::screens {

namespace {

bool IsTutorial(const Handle<framework::UIPopup>& popup) {
    // The stack may hold empty handles, which count as no tutorial.
    if (!popup) return false;
    const std::string name = ToLower(popup->Object().Name);
    // Matches any letter case: a popup named "TutoAim" counts.
    return name.find("tuto") != std::string::npos;
}

/// Whether the game is waiting already, or is in the middle of something that a pause would disturb.
bool IsPauseUnwelcome(const UIGameMainPanel& hud) {
    const services::AdsManager& ads = services::AdsManager::Instance();
    const auto& popups = framework::UIPopup::LastPopupStack();
    return ads.IsShowingInterstitial || ads.IsShowingRewardBasedVideo || IsShown(Scene().TheUIShopPopupPanel) ||
           shell::Screens::Instance().IsResultOpen() || IsShown(hud.TheUIGameLastChancePanel) ||
           shell::ApplicationManager::Instance().PreventEmptyCount() != 0 ||
           std::any_of(popups.begin(), popups.end(), IsTutorial) || IsShown(Scene().TheUIGamePausePopupPanel);
}

}  // namespace

void UIGameMainPanel::OnClickPauseBtn() {
    ShowPopup(Scene().TheUIGamePausePopupPanel);
}

void UIGameMainPanel::OnClickGoldBtn() {
    ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Gold);
}

void UIGameMainPanel::OnClickBallChangeBtn() {
    ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Ball);
}

void UIGameMainPanel::AppPaused(bool isPaused) {
    // Coming back (isPaused false) does nothing, so the pause popup waits for the player.
    if (isPaused && !IsPauseUnwelcome(*this)) OnClickPauseBtn();
}

}  // namespace orvalin::screens
