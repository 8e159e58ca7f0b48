#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/scene/SceneObject.hpp"

/// The clips that the screens share. A path names the object to move, from the animator's own.
namespace orvalin::screens::kit {

/// One turn clockwise.
AnimationClip Spin(float seconds, std::string path = {});
/// Swells and shrinks back gently.
AnimationClip Pulse(float scale, float seconds, std::string path = {});
/// Floats up and down.
AnimationClip Bob(float height, float seconds, std::string path = {});
/// A short shake and a rest, for what asks to be tapped.
AnimationClip Wiggle(std::string path = {});
/// Springs from a smaller size to its own.
AnimationClip SpringIn(float fromScale, float seconds, std::string path = {});

/// Plays the clip over and over, on real time.
Animator& AddLoop(SceneObject& object, AnimationClip clip);

/// An animator whose trigger "Pop" makes the object jump in size.
Animator& AddPopAnimator(SceneObject& object, float scale = 1.18f);

}  // namespace orvalin::screens::kit
