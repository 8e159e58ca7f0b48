/*
 * Connects the shell, the board, the menu and the HUD to the panels of the main scene. The shell's
 * side is written out here, and the other three have classes of their own. Calls from the shell
 * look their panel up in the scene registry each time, so the object installed here holds no panel
 * and has no state to keep in step.
 */
#include "screens/ConnectScreens.hpp"

#include "screens/ScreensForBoard.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/firstrun/UIMigrationReferrerPanel.hpp"
#include "screens/firstrun/UITermsPanel.hpp"
#include "screens/hud/HudForScreens.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/menu/MenuForScreens.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/results/UIGameInfinityResultPanel.hpp"
#include "screens/results/UIGameResultFailurePanel.hpp"
#include "screens/results/UIGameResultSuccessPanel.hpp"
#include "screens/rewards/UIDailyRewardPanel.hpp"
#include "screens/settings/UIExitPanel.hpp"
#include "screens/shop/UIRestorePurchasePanel.hpp"
#include "screens/shop/UISubscriptionVIPPanel.hpp"
#include "shell/Screens.hpp"

namespace orvalin::screens {
namespace {

class ScreensForShell final : public shell::Screens {
    void Show(Popup popup) override {
        // Each case returns, so none falls through to the next.
        switch (popup) {
            case Popup::DailyReward: return ShowPopup(Scene().TheUIDailyRewardPanel);

            case Popup::SubscriptionVIP: return ShowPopup(Scene().TheUISubscriptionVIPPanel);

            case Popup::RestorePurchase: return ShowPopup(Scene().TheUIRestorePurchasePanel);

            case Popup::Exit: return ShowPopup(Scene().TheUIExitPanel);

            // Pause takes the same path as a press of the HUD's pause button, so whatever that
            // handler does happens here too.
            case Popup::Pause: return Scene().TheUIGameMainPanel->OnClickPauseBtn();

            case Popup::Terms: return ShowPopup(Scene().TheUITermsPanel);

            case Popup::MigrationReferrer: return ShowPopup(Scene().TheUIMigrationReferrerPanel);
        }
    }

    bool IsResultOpen() override {
        // IsShown accepts an empty handle, so a result panel that is not in the registry counts as
        // closed.
        return IsShown(Scene().TheUIGameResultSuccessPanel) || IsShown(Scene().TheUIGameResultFailurePanel) ||
               IsShown(Scene().TheUIGameInfinityResultPanel);
    }

    void ShowMenu() override {
        // The menu is activated before it is opened, the order that ShowPopup keeps as well.
        Scene().TheUIMainMenuPanel->Object().SetActive(true);
        Scene().TheUIMainMenuPanel->Open();
        Scene().TheUIGameMainPanel->Object().SetActive(false);
    }

    void ShowHud() override {
        // This only swaps which of the two is active; opening the HUD is a separate call, which
        // the board makes through OpenHud.
        Scene().TheUIMainMenuPanel->Object().SetActive(false);
        Scene().TheUIGameMainPanel->Object().SetActive(true);
    }

    void SetUpLayout() override {
        Scene().TheUIMainMenuPanel->Setup();
        Scene().TheUIMainMenuPanel->UpdateSkin();
    }

    void ForceSetupFromRemoveADItem() override { Scene().TheUIMainMenuPanel->ForceSetupFromRemoveADItem(); }

    void RefreshShowHideStarterKit() override { Scene().TheUIMainMenuPanel->RefreshShowHideStarterKit(); }

    void DirectorUserRewardInfo(const shell::UserRewardInfo& info) override {
        Scene().TheUIMainMenuPanel->DirectorUserRewardInfo(info);
    }
};

}  // namespace

void ConnectScreens() {
    // For the menu and the HUD, Install drops the former instance before it adopts the new one, so
    // a reference kept from Instance() does not outlive a second call.
    shell::Screens::Install(std::make_unique<ScreensForShell>());
    board::BoardScreens::Install(std::make_unique<ScreensForBoard>());
    MainMenu::Install(std::make_unique<MenuForScreens>());
    GameHud::Install(std::make_unique<HudForScreens>());
}

}  // namespace orvalin::screens
