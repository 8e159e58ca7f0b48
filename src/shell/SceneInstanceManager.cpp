/*
 * Registers the loaded main scene, fits its camera and input cover to the application's state, and
 * keeps its canvases hidden until the title hands over. OnReadyMainScene then shows them and
 * starts the referral check, which runs as a routine.
 */
#include "shell/SceneInstanceManager.hpp"

#include "data/constant/Layout.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"
#include "framework/windows/UIPopup.hpp"
#include "services/server/Migration.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {
namespace {

// Both parameters are taken by value because the routine outlives the call that started it.
Routine etorLoadIcon(std::string path, std::function<void(const Sprite*)> onLoaded) {
    const ResourceRequest request = Resources::Instance().LoadAsync(std::move(path));
    while (!request.IsDone()) co_await NextFrame();
    onLoaded(Resources::Instance().FindSprite(request.Name));
}

}  // namespace

SceneInstanceManager& SceneInstanceManager::Instance() {
    return *Registered<SceneInstanceManager>();
}

bool SceneInstanceManager::IsInstanceValid() {
    return static_cast<bool>(Registered<SceneInstanceManager>());
}

void SceneInstanceManager::Created() {
    // A second copy of the scene object leaves the first one registered and sets nothing up.
    if (IsInstanceValid()) return;
    Registered<SceneInstanceManager>() = this;
    framework::UIPopup::PopupRoot() = PopupRootRTTrans;

    const ApplicationManager& application = ApplicationManager::Instance();
    // A width scale of 0.8 enlarges the view by 1.25, so a narrow screen still shows the full
    // reference width.
    TheCamera->OrthographicSize = Constant::ReferenceCameraSize / application.PreferWidthScale;
    // The block may have been raised before this scene existed, when there was no cover to switch.
    PreventEmptyTrans->SetActive(application.PreventEmptyCount() > 0);
    ShowCanvases(false);
}

void SceneInstanceManager::ShowCanvases(bool isShown) const {
    for (const Handle<Canvas>& canvas : {MainCanvas, StageSelectCanvas, MyGoldCanvas}) canvas->SetEnabled(isShown);
}

void SceneInstanceManager::OnReadyMainScene() {
    ShowCanvases(true);
    CheckMigrationReferrer();
}

Routine SceneInstanceManager::etorCheckMigrationReferrer() {
    std::string link;
    co_await services::Migration::FindReferrer(link);
    if (link.empty()) co_return;
    // Stored before the popup is shown, so that the link is there when it opens.
    MigrationReferrerURL = std::move(link);
    Screens::Instance().Show(Screens::Popup::MigrationReferrer);
}

void SceneInstanceManager::LoadResourceIconAsync(std::string iconPath,
                                                 std::function<void(const Sprite*)> loadCompletedAction) {
    StartRoutine(etorLoadIcon(std::move(iconPath), std::move(loadCompletedAction)));
}

}  // namespace orvalin::shell
