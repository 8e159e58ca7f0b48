#pragma once

#include <memory>
#include <string>

#include "engine/scene/Singleton.hpp"
#include "engine/ui/Canvas.hpp"
#include "shell/UserRewardInfo.hpp"

namespace orvalin::screens {

/// What the screens below the menu ask of it: its gold counter, toasts and fly-ins, which show in a game too, and the
/// buttons that their rewards and purchases change. The menu installs its side with the screens.
class MainMenu {
public:
    static MainMenu& Instance() { return *FindSingleton<MainMenu>(); }

    static void Install(std::unique_ptr<MainMenu> menu) {
        SingletonStore::Current().Drop<MainMenu>();
        SingletonStore::Current().Adopt(std::move(menu));
    }

    virtual ~MainMenu() = default;

    // Feedback

    virtual void ShowNotifyLocKey(const std::string& locKey) = 0;
    virtual void DoUserRewardDirector(shell::UserRewardInfo aUserRewardInfo) = 0;
    virtual void OnForceCurrencyGold() = 0;
    virtual void OnChangeCurrencyGold() = 0;
    virtual void OverayGoldBtn(bool isOverlay) = 0;
    virtual Handle<Canvas> GoldBtnCanvas() = 0;

    // The menu's buttons

    virtual void ForceSetupFromRemoveADItem() = 0;
    virtual void RefreshShowHideStarterKit() = 0;
    virtual void UpdateSequentialReward() = 0;
    virtual void UpdateParadeReward() = 0;
    virtual void UpdateCurrencyStar() = 0;
    virtual void OnClickSequentialRewardBtn() = 0;
    virtual void OnClickParadeRewardBtn() = 0;
    virtual void OnClickCurrencyStarRewardBtn() = 0;
};

}  // namespace orvalin::screens
