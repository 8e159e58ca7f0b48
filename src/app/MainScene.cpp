/*
 * Assembles the game's scene around one registry, SceneInstanceManager, whose fields are filled
 * step by step. The board comes first, then the cameras, the canvases with their frames, and the
 * screens that are built into those frames. Later steps follow pointers that earlier ones stored
 * in the registry, so the calls in BuildMainScene can't be reordered freely. GameManager is added
 * when all the rest stands.
 */
#include "app/MainScene.hpp"

#include "board/aiming/BallDragController.hpp"
#include "board/game/GameManager.hpp"
#include "board/view/BoardView.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"
#include "framework/components/SafeAreaController.hpp"
#include "framework/windows/UIPopup.hpp"
#include "screens/feedback/FeedbackLayout.hpp"
#include "screens/firstrun/UIMigrationReferrerPanel.hpp"
#include "screens/firstrun/UITermsPanel.hpp"
#include "screens/hud/UIBallControllerPanel.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGamePausePopupPanel.hpp"
#include "screens/ingame/UIGameTemplatePopupPanel.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/results/UIGameInfinityResultPanel.hpp"
#include "screens/results/UIGameResultFailurePanel.hpp"
#include "screens/results/UIGameResultSuccessPanel.hpp"
#include "screens/rewards/UIDailyRewardPanel.hpp"
#include "screens/rewards/UIParadeRewardPanel.hpp"
#include "screens/rewards/UIRewardGetPanel.hpp"
#include "screens/rewards/UISequentialRewardPanel.hpp"
#include "screens/settings/UIExitPanel.hpp"
#include "screens/settings/UIRatingPanel.hpp"
#include "screens/settings/UISettingPanel.hpp"
#include "screens/shop/UIRemoveADPanel.hpp"
#include "screens/shop/UIRestorePurchasePanel.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "screens/shop/UIStarterKitPanel.hpp"
#include "screens/shop/UISubscriptionVIPPanel.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneInstanceManager.hpp"

namespace orvalin::app {
namespace {

using namespace screens;
using shell::SceneInstanceManager;

/// A canvas whose first child, which is returned, keeps to the screen's safe area.
SceneObject& AddFramedCanvas(SceneObject& root, std::string canvasName, std::string frameName, Sorting sort) {
    SceneObject& canvas = root.AddChild(std::move(canvasName));
    Canvas::AddTo(canvas, sort);
    SceneObject& frame = kit::AddNode(canvas, std::move(frameName));
    // Only the frame is handed to the controller. A node added straight to the canvas would not be
    // kept to the safe area.
    canvas.Add<framework::SafeAreaController>().PanelRoots = {frame};
    return frame;
}

/// A camera that never draws the screen, and is off until it is needed.
Camera& AddOffscreenCamera(SceneObject& root, std::string name, Vec2 position) {
    SceneObject& object = root.AddChild(std::move(name)).SetPosition(position);
    // Switched off before the camera is added, so that the camera is never attached to an active
    // object.
    object.SetActive(false);
    Camera& camera = object.Add<Camera>();
    camera.Background = kClear;
    return camera;
}

void AddCanvases(SceneObject& root, SceneInstanceManager& scene) {
    // The menu and the game have canvases with the same sorting, so their order doesn't decide
    // which one is seen. The game's frame is switched off below, and the scene starts with the
    // menu's frame alone.
    scene.MainScreenRectFrame = AddFramedCanvas(root, "Canvas_Main", "MainScreenRectFrame", kit::kScreenSorting);
    // AddFramedCanvas returns the frame and not the canvas, which is why the canvas is fetched
    // through the frame's parent.
    scene.MainCanvas = scene.MainScreenRectFrame->Parent()->Get<Canvas>();
    scene.GameScreenRectFrame = AddFramedCanvas(root, "Canvas_Game", "GameScreenRectFrame", kit::kScreenSorting);
    scene.GameScreenRectFrame->SetActive(false);

    // PopupRoot lies inside the safe area's frame, so popups built under it keep to that area
    // without a controller of their own.
    scene.PopupRootRTTrans =
        kit::AddNode(AddFramedCanvas(root, "Canvas_Overlay", "SafeArea", kit::kPopupSorting), "PopupRoot");
    // A popup that opens moves to the end of its parent's children. With A, B and C built in that
    // order, opening A leaves B, C, A, so the order of building in AddScreens matters only until
    // popups start to open.
    framework::UIPopup::OnPopupOpened().Add([](framework::UIPopup& popup) { popup.Object().SetAsLastSibling(); });

    // This canvas has a sorting of its own and no safe area frame, so its touch area isn't
    // confined to the part of the screen that the other canvases use.
    SceneObject& block = root.AddChild("Canvas_PreventEmpty");
    Canvas::AddTo(block, kit::kInputBlockSorting);
    scene.PreventEmptyTrans = kit::AddNode(block, "PreventEmpty");
    // The tag is ApplicationManager's own constant. Use that constant here too, since a copy of
    // its text could drift apart from it.
    scene.PreventEmptyTrans->Tag = shell::ApplicationManager::kPreventTag;
    kit::AddTouchArea(*scene.PreventEmptyTrans);
}

void AddScreens(SceneObject& root, SceneInstanceManager& scene) {
    // The menu
    scene.StageSelectClearSprite = SpriteNamed("menu/stage_cleared");
    scene.StageSelectProgressSprite = SpriteNamed("menu/stage_current");
    // The menu is built into the main frame, the game's panel into the game's frame and the popups
    // under PopupRoot. AddCanvases must have set all three, because they are dereferenced here
    // without a check.
    UIMainMenuPanel& menu = UIMainMenuPanel::Build(*scene.MainScreenRectFrame);
    scene.TheUIMainMenuPanel = menu;
    scene.MyGoldCanvas = menu.GoldBtnCanvas;
    // Searches upward from the stage list, so this is the canvas that the list really sits in. It
    // follows along if the menu puts the list under another canvas.
    scene.StageSelectCanvas = menu.StageList->Object().GetInParents<Canvas>();

    // The HUD
    scene.TheUIGameMainPanel = UIGameMainPanel::Build(*scene.GameScreenRectFrame);
    // The controls are built on the drag controller's own object and not in a frame.
    // TheBallDragController has to be set by now, which is why BuildMainScene hands the registry
    // to BuildBoardScene before it calls AddScreens.
    UIBallControllerPanel::Build(scene.TheBallDragController->Object());

    // Reward feedback
    BuildFeedback(root, scene);

    // Popups of a game
    scene.TheUIGameMainPanel->BuildPopups(*scene.PopupRootRTTrans);
    // From here on each panel is built under PopupRoot and its result is stored in the registry,
    // which is where other code can find it. A new popup needs both: the call to Build and a field
    // to keep it.
    scene.TheUIGamePausePopupPanel = UIGamePausePopupPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIGameTemplatePopupPanel = UIGameTemplatePopupPanel::Build(*scene.PopupRootRTTrans);

    // Results
    scene.TheUIGameResultSuccessPanel = UIGameResultSuccessPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIGameResultFailurePanel = UIGameResultFailurePanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIGameInfinityResultPanel = UIGameInfinityResultPanel::Build(*scene.PopupRootRTTrans);

    // The shop and the offers
    scene.TheUIShopPopupPanel = UIShopPopupPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIRemoveADPanel = UIRemoveADPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIStarterKitPanel = UIStarterKitPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUISubscriptionVIPPanel = UISubscriptionVIPPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIRestorePurchasePanel = UIRestorePurchasePanel::Build(*scene.PopupRootRTTrans);

    // Rewards
    scene.TheUIDailyRewardPanel = UIDailyRewardPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIRewardGetPanel = UIRewardGetPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIParadeRewardPanel = UIParadeRewardPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUISequentialRewardPanel = UISequentialRewardPanel::Build(*scene.PopupRootRTTrans);

    // Settings
    scene.TheUISettingPanel = UISettingPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIExitPanel = UIExitPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIRatingPanel = UIRatingPanel::Build(*scene.PopupRootRTTrans);

    // First run
    scene.TheUITermsPanel = UITermsPanel::Build(*scene.PopupRootRTTrans);
    scene.TheUIMigrationReferrerPanel = UIMigrationReferrerPanel::Build(*scene.PopupRootRTTrans);
}

}  // namespace

void BuildMainScene(SceneObject& root) {
    // First, so that everything after it finds the registry when it is created.
    auto& scene = root.AddChild("SceneInstanceManager").Add<SceneInstanceManager>();
    scene.Register();

    // The board takes the registry before any screen does, since AddScreens reads the ball's drag
    // controller from it.
    board::BuildBoardScene(root, scene);
    scene.CacheCam = AddOffscreenCamera(root, "CacheCam", SceneInstanceManager::kWarmUpPoint);
    // Gives this camera a target of its own, 256 pixels in all, so that it draws there and not on
    // the screen once it is switched on.
    scene.CacheCam->Target = Graphics::Instance().CreateTarget(16, 16);
    scene.TutorialMaskCam = AddOffscreenCamera(root, "TutorialMaskCam", {0, 0});

    // Has to run before AddScreens, which builds into the frames and the popup root that this call
    // stores.
    AddCanvases(root, scene);
    AddScreens(root, scene);
    // Added last, so that the registry, the board, the canvases and the panels all exist when the
    // manager is created.
    root.AddChild("GameManager").Add<board::GameManager>();
}

}  // namespace orvalin::app
