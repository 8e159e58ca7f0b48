#pragma once

#include "engine/anim/Animator.hpp"

namespace orvalin::framework::AnimatorExt {

/// The full-path hash of the state that the animator is in. It has one layer, and a trigger takes effect at once.
inline StateHash GetNameHashImmediatly(const Animator& animator, int /*layerIdx*/ = 0) {
    return animator.CurrentState();
}

}  // namespace orvalin::framework::AnimatorExt
