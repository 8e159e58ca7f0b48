#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.hpp"

namespace orvalin {

/// The singleton that owns the tweens, in the order in which they were started.
struct RunningTweens {
    std::vector<std::unique_ptr<Tween>> All;
};

}  // namespace orvalin
