#pragma once

#include <functional>
#include <string>

#include "board/BoardScene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"

/// The registry only keeps the screens; it is the screens that use each other through it.
namespace orvalin::screens {
class UIDailyRewardPanel;
class UIExitPanel;
class UIGameInfinityResultPanel;
class UIGameMainPanel;
class UIGamePausePopupPanel;
class UIGameResultFailurePanel;
class UIGameResultSuccessPanel;
class UIGameTemplatePopupPanel;
class UIMainMenuPanel;
class UIMigrationReferrerPanel;
class UIParadeRewardPanel;
class UIRatingPanel;
class UIRemoveADPanel;
class UIRestorePurchasePanel;
class UIRewardGetPanel;
class UISequentialRewardPanel;
class UISettingPanel;
class UIShopPopupPanel;
class UIStarterKitPanel;
class UISubscriptionVIPPanel;
class UITermsPanel;
}  // namespace orvalin::screens

namespace orvalin::shell {

/// The main scene's registry of panels, pools, cameras and canvases, beside those of the board.
class SceneInstanceManager final : public board::BoardScene {
public:
    /// Far outside the view; `CacheCam` looks at it.
    static constexpr Vec2 kWarmUpPoint{999, 999};

    /// Throws until the main scene has loaded.
    static SceneInstanceManager& Instance();
    static bool IsInstanceValid();

    /// The link to the app that replaces this one; empty until the referral check has found one.
    std::string MigrationReferrerURL;

    const Sprite* StageSelectClearSprite = nullptr;
    const Sprite* StageSelectProgressSprite = nullptr;

    Handle<SceneObject> PopupRootRTTrans;
    /// Covers the screen while the input block is on.
    Handle<SceneObject> PreventEmptyTrans;

    Handle<screens::UIMainMenuPanel> TheUIMainMenuPanel;
    Handle<screens::UIRewardGetPanel> TheUIRewardGetPanel;
    Handle<screens::UIShopPopupPanel> TheUIShopPopupPanel;
    Handle<screens::UISettingPanel> TheUISettingPanel;
    Handle<screens::UIExitPanel> TheUIExitPanel;
    Handle<screens::UIRatingPanel> TheUIRatingPanel;
    Handle<screens::UIDailyRewardPanel> TheUIDailyRewardPanel;
    Handle<screens::UIRestorePurchasePanel> TheUIRestorePurchasePanel;
    Handle<screens::UISequentialRewardPanel> TheUISequentialRewardPanel;
    Handle<screens::UIParadeRewardPanel> TheUIParadeRewardPanel;
    Handle<screens::UIMigrationReferrerPanel> TheUIMigrationReferrerPanel;
    Handle<screens::UIRemoveADPanel> TheUIRemoveADPanel;
    Handle<screens::UIStarterKitPanel> TheUIStarterKitPanel;
    Handle<screens::UISubscriptionVIPPanel> TheUISubscriptionVIPPanel;
    Handle<screens::UITermsPanel> TheUITermsPanel;

    Handle<screens::UIGameMainPanel> TheUIGameMainPanel;
    Handle<screens::UIGameResultSuccessPanel> TheUIGameResultSuccessPanel;
    Handle<screens::UIGameResultFailurePanel> TheUIGameResultFailurePanel;
    Handle<screens::UIGameInfinityResultPanel> TheUIGameInfinityResultPanel;
    Handle<screens::UIGamePausePopupPanel> TheUIGamePausePopupPanel;
    Handle<screens::UIGameTemplatePopupPanel> TheUIGameTemplatePopupPanel;

    Handle<ObjectPool> UserRewardPool;
    Handle<SceneObject> UserRewardRoot;
    Handle<ObjectPool> GetRewardInfoItemPool;
    Handle<SceneObject> GetRewardInfoItemRoot;
    Handle<ObjectPool> UICommonNotificationPool;
    Handle<SceneObject> UICommonNotificationRoot;

    Handle<Camera> CacheCam;
    Handle<Camera> TutorialMaskCam;

    Handle<SceneObject> MainScreenRectFrame;
    Handle<SceneObject> GameScreenRectFrame;

    /// Off until the title hands over.
    Handle<Canvas> MainCanvas;
    Handle<Canvas> MyGoldCanvas;
    Handle<Canvas> StageSelectCanvas;

    /// Shows the menu's canvases and starts the referral check. Once a run.
    void OnReadyMainScene();

    /// Asks whether a newer app replaces this one, and if so offers the move.
    void CheckMigrationReferrer() { StartRoutine(etorCheckMigrationReferrer()); }

    /// The action gets null when there is no such sprite.
    void LoadResourceIconAsync(std::string iconPath, std::function<void(const Sprite*)> loadCompletedAction);

private:
    void Created() override;
    void ShowCanvases(bool isShown) const;

    Routine etorCheckMigrationReferrer();
};

}  // namespace orvalin::shell
