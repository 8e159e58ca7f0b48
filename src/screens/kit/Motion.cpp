/*
 * Makes animation clips from keyframes and attaches the animators that play them. A clip is plain
 * data, a list of tracks that each hold a path, a property and timed keys, so a caller can append
 * tracks before handing it over. AddLoop repeats a clip without end, while AddPopAnimator waits in
 * a resting state for its trigger.
 */
#include "screens/kit/Motion.hpp"

namespace orvalin::screens::kit {
namespace {

AnimationClip ThereAndBack(std::string path, Animated property, float rest, float peak, float seconds) {
    return {{std::move(path),
             property,
             {{0, rest}, {seconds / 2, peak, Ease::InOutSine}, {seconds, rest, Ease::InOutSine}}}};
}

}  // namespace

AnimationClip Spin(float seconds, std::string path) {
    return {{std::move(path), Animated::Rotation, {{0, 0}, {seconds, -360}}}};
}

AnimationClip Pulse(float scale, float seconds, std::string path) {
    return ThereAndBack(std::move(path), Animated::Scale, 1, scale, seconds);
}

AnimationClip Bob(float height, float seconds, std::string path) {
    return ThereAndBack(std::move(path), Animated::OffsetY, 0, height, seconds);
}

// The rest comes first: nothing moves for 1.6 seconds, then the swings shrink from 9 degrees to 3
// and end at 0 after 2.14, ready to repeat.
AnimationClip Wiggle(std::string path) {
    constexpr Ease kSwing = Ease::InOutSine;
    return {{std::move(path),
             Animated::Rotation,
             {{0, 0},
              {1.6f, 0},
              {1.68f, 9, kSwing},
              {1.8f, -9, kSwing},
              {1.92f, 6, kSwing},
              {2.04f, -3, kSwing},
              {2.14f, 0, kSwing}}}};
}

AnimationClip SpringIn(float fromScale, float seconds, std::string path) {
    // OutBack runs a little past 1 before it settles, which gives the spring.
    return {{std::move(path), Animated::Scale, {{0, fromScale}, {seconds, 1, Ease::OutBack}}}};
}

Animator& AddLoop(SceneObject& object, AnimationClip clip) {
    Animator& animator =
        object.Add<Animator>(AnimatorController{{.Name = "Loop", .Clip = std::move(clip), .Loops = true}});
    animator.IsUnscaled = true;
    return animator;
}

Animator& AddPopAnimator(SceneObject& object, float scale) {
    // The jump itself is instant: "Pop" starts at the full scale and eases down to 1 in 0.2
    // seconds. "Idle" holds 1 as well, so the change of state does not show.
    Animator& animator = object.Add<Animator>(AnimatorController{
        {.Name = "Idle", .Clip = {{"", Animated::Scale, {{0, 1}}}}},
        {.Name = "Pop",
         .Triggers = {"Pop"},
         .Clip = {{"", Animated::Scale, {{0, scale}, {0.2f, 1, Ease::OutQuad}}}},
         .Next = "Idle"},
    });
    animator.IsUnscaled = true;
    return animator;
}

}  // namespace orvalin::screens::kit
