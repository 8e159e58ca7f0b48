#pragma once

#include "content/sound/Audio.hpp"
#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// The loudness of a recipe whose level is 0. It leaves room for many effects to sound at once.
inline constexpr double kCommonLoudness = -20;
/// No sound peaks above this; one that would is turned down.
inline constexpr double kPeakCeiling = -4;

/// The finished sound: mixed, free of offset, faded out or joined into a loop, and brought to its loudness.
Audio Synthesise(const Recipe& recipe);

}  // namespace orvalin::content
