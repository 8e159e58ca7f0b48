/*
 * Renders one tutorial mask into an off-screen texture: a routine points the mask camera at it,
 * leaves a single child active, waits for the frame to end and hands the texture to the callback.
 */
#include "engine/io/Device.hpp"
#include "engine/render/Camera.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::shell {

void SceneStateManager::TakeTutorialMaskShot(std::string id, std::function<void(std::shared_ptr<Texture>)> onComplete) {
    StartRoutine(etorTakeTutorialMaskShot(std::move(id), std::move(onComplete)));
}

Routine SceneStateManager::etorTakeTutorialMaskShot(std::string id,
                                                    std::function<void(std::shared_ptr<Texture>)> onComplete) {
    const Handle<SceneObject> mask = TutorialMaskByIDDict.at(id);
    if (!_tutorialMask) {
        const glm::ivec2 size = Device::Instance().Info().ScreenSize;
        _tutorialMask = Graphics::Instance().CreateTarget(size.x, size.y);
    }

    const Handle<Camera> camera = SceneInstanceManager::Instance().TutorialMaskCam;
    camera->Target = _tutorialMask;
    camera->Object().SetActive(true);
    // The mask of an earlier shot is left active, so the children go off before the wanted one
    // goes on.
    for (std::size_t i = 0; i < camera->Object().ChildCount(); ++i) camera->Object().Child(i).SetActive(false);
    mask->SetActive(true);
    co_await EndOfFrame();

    camera->Object().SetActive(false);
    if (onComplete) onComplete(camera->Target);
    // `_tutorialMask` still holds the texture, which the next shot draws into again.
    camera->Target.reset();
}

}  // namespace orvalin::shell
