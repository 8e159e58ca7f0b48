#pragma once

#include <string_view>

#include "engine/anim/Animator.hpp"
#include "engine/scene/Routine.hpp"

namespace orvalin::screens {

/// Lasts a frame, and then for as long as the animator is in the state. The path must outlive the wait.
inline Routine WhileInState(Handle<Animator> animator, std::string_view fullPath) {
    do {
        co_await NextFrame();
    } while (animator->IsIn(fullPath));
}

}  // namespace orvalin::screens
