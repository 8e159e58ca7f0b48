#pragma once

#include <memory>

#include "engine/scene/Singleton.hpp"

namespace orvalin::shell {

struct UserRewardInfo;

/// What the shell needs of the screens above it. Only used once the main scene has registered itself.
class Screens {
public:
    enum class Popup { DailyReward, SubscriptionVIP, RestorePurchase, Exit, Pause, Terms, MigrationReferrer };

    static Screens& Instance() { return *FindSingleton<Screens>(); }
    static void Install(std::unique_ptr<Screens> screens) { SingletonStore::Current().Adopt(std::move(screens)); }

    virtual ~Screens() = default;

    virtual void Show(Popup popup) = 0;
    /// Whether one of the three results is on the popup stack.
    virtual bool IsResultOpen() = 0;

    /// Opens the menu in place of the HUD.
    virtual void ShowMenu() = 0;
    /// Shows the HUD in place of the menu; the game's start opens it.
    virtual void ShowHud() = 0;
    /// Makes room for the banner and applies the skin, which a first game needs before the menu has ever shown.
    virtual void SetUpLayout() = 0;

    virtual void ForceSetupFromRemoveADItem() = 0;
    virtual void RefreshShowHideStarterKit() = 0;

    virtual void DirectorUserRewardInfo(const UserRewardInfo& info) = 0;
};

}  // namespace orvalin::shell
