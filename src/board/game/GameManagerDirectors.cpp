// The small shows that the controller puts on: scores, shakes and the iron bar.

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/BoardSound.hpp"
#include "board/InputBlock.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/game/GameManager.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {
namespace {

struct Shake {
    /// How far the camera swings to either side, at the start and at the end.
    float StartReach;
    float EndReach;
    /// The part of the whole shake that one swing takes.
    float Swing;
};

// A swing of 0.2 gives five swings in a shake, whatever its length in seconds.
constexpr Shake kFadingShake{.StartReach = 0.1f, .EndReach = 0, .Swing = 0.2f};
constexpr Shake kDefeatShake{.StartReach = 0.05f, .EndReach = 0.05f, .Swing = 0.075f};

Routine etorShake(const Shake& shake, float seconds) {
    const Handle<SceneObject> camera = BoardScene::Instance().TheCamera->Object();
    // A duration of zero skips the loop, and with it the division by seconds.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float t = elapsed / seconds;
        const float reach = Lerp(shake.StartReach, shake.EndReach, t);
        // PingPong runs the swing forth and back. With the fading shake, t = 0.2 gives 0.2 / 0.2 =
        // 1 and x = 0.08, the right end; t = 0.4 gives 0 and x = -0.06, the left end.
        const float x = Eased(Ease::InOutBounce, -reach, reach, PingPong(t, shake.Swing) / shake.Swing);
        // The offset is measured from zero and not from the current x, so a restarted shake does
        // not drift.
        camera->SetPosition({x, camera->Position().y});
        co_await NextFrame();
    }
    // The last frame can leave the camera off centre.
    camera->SetPosition({0, 0});
}

}  // namespace

void GameManager::DoScoreDirector(int addScore, Vec2 position) {
    ShowScoreText(addScore, position);
}

void GameManager::DoCameraShake(float period) {
    RestartRoutine(_cameraShake, etorShake(kFadingShake, period));
}

void GameManager::DoItemIronBlockDirector(bool isLeft) {
    RestartRoutine(_ironBlockDirector, etorItemIronBlockDirector(isLeft));
}

Routine GameManager::etorItemIronBlockDirector(bool isLeft) const {
    constexpr float kSeconds = 0.667f;
    constexpr float kClangDelay = 0.334f;
    constexpr float kRunUp = 10;

    // Lives in the routine's frame, and so lasts until the slide is over.
    const InputBlock block;
    DelayedCall(kClangDelay, [] { PlaySound(Constant::AudEffID_ItemIronBlock); });

    const Handle<SceneObject> bar = TheWorld.ItemIronBlock->Object();
    // The goal is read from the bar itself, which must therefore stand in its final place when the
    // slide starts.
    const Vec2 end = bar->Position();
    const float startX = isLeft ? end.x - kRunUp : end.x + kRunUp;
    // The bar is tested again after each wait, since it may be gone by the next frame.
    for (float elapsed = 0; bar && elapsed < kSeconds; elapsed += Time::Delta()) {
        bar->SetPosition({Eased(Ease::InOutBounce, startX, end.x, elapsed / kSeconds), end.y});
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full time, so the exact place is set here.
    if (bar) bar->SetPosition(end);
}

Routine GameManager::etorGameOverOVWorldDirector() {
    constexpr float kDelay = 0.3f;
    constexpr float kShakeSeconds = 0.5f;

    const InputBlock block;
    co_await Seconds(kDelay);
    // Awaited, so the last chance opens only after the delay and the whole shake, about 0.8
    // seconds in all.
    co_await etorShake(kDefeatShake, kShakeSeconds);
    BoardScreens::Instance().OpenLastChance();
}

}  // namespace orvalin::board
