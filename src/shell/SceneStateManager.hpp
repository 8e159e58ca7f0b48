#pragma once

#include <functional>
#include <map>
#include <queue>

#include "engine/scene/SceneObject.hpp"
#include "framework/message/IMessageService.hpp"
#include "shell/SceneChangeStateMessage.hpp"
#include "shell/UserRewardInfo.hpp"

namespace orvalin {
class Texture;
}

namespace orvalin::shell {

/// Holds the app's one state and runs the ways into the menu and into a game. It also starts the queued reward
/// fly-ins, one a frame.
class SceneStateManager final : public Component, public framework::IMessageService {
public:
    using SceneState = shell::SceneState;

    static SceneStateManager& Instance();
    static bool IsInstanceNull();

    SceneState TheState = SceneState::Title;
    std::queue<UserRewardInfo> UserRewardInfoQueue;
    /// The masks that `TakeTutorialMaskShot` can draw; each is a child of the mask camera.
    std::map<std::string, Handle<SceneObject>> TutorialMaskByIDDict;

    /// Takes a `SceneChangeStateMessage`; the change is complete when this returns.
    void SendMessage(const framework::IMessage& message) override;

    /// These set the state without entering it.
    void ChangeState(SceneState newState) { TheState = newState; }
    void ChangeStateLazy(SceneState newState);

    /// Gives the camera the background of the player's skin.
    void UpdateCameraBGColor();

    /// Starts the fly-in at the head of the queue, if there is one.
    void PlayNextUserReward();

    /// Draws one mask into a texture of the screen's size, which is reused until `DestroyTutorialMask`.
    void TakeTutorialMaskShot(std::string id, std::function<void(std::shared_ptr<Texture>)> onComplete);
    void DestroyTutorialMask() { _tutorialMask.reset(); }

private:
    void Created() override;
    void Update(float delta) override;

    void OnMsg_SceneChangeStateMessage(const SceneChangeStateMessage& message);
    void actEnterMainState(std::string_view openMethod);
    void actEnterGameState(data::GameModeType gameModeType, int stageIndex);

    Routine etorCheckUserRewardInfoQueue();
    Routine etorTakeTutorialMaskShot(std::string id, std::function<void(std::shared_ptr<Texture>)> onComplete);

    bool _isFirstMainState = true;
    bool _isCachingGameScene = false;
    std::shared_ptr<Texture> _tutorialMask;
};

inline bool IsInGame() {
    return SceneStateManager::Instance().TheState == SceneState::Game;
}

}  // namespace orvalin::shell
