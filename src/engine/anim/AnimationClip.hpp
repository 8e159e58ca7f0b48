#pragma once

#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"

namespace orvalin {

/// What a track moves. An object's rest pose is what it had when its animator first played.
enum class Animated {
    /// Added to the rest pose's anchored position.
    OffsetX,
    OffsetY,
    /// Multiplied with the rest pose's scale.
    Scale,
    ScaleX,
    ScaleY,
    /// Added to the rest pose's rotation.
    Rotation,
    /// That of the object's canvas group, or else of its drawable's tint.
    Alpha,
    /// Of its image.
    Fill,
    /// The object is active while the value is above one half.
    Active,
};

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// The curve from the key before to this one.
    Ease Curve = Ease::Linear;
};

struct AnimationTrack {
    /// The object's path from the animator's own; empty for that one.
    std::string Path;
    Animated Property = Animated::Alpha;
    /// In order of time. The first value holds before them, and the last after.
    std::vector<Keyframe> Keys;

    float ValueAt(float time) const;
};

/// Keyframed motion. It lasts until its last key; what it has no track for stays as it is.
using AnimationClip = std::vector<AnimationTrack>;

/// In seconds.
float LengthOf(const AnimationClip& clip);

}  // namespace orvalin
