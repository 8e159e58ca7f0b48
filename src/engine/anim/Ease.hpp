#pragma once

namespace orvalin {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    OutCirc,
    OutExpo,
    InBack,
    OutBack,
    InOutBounce,
    /// Holds its start until the very end.
    Step,
};

/// The curve's value at `t`, which runs from 0 to 1.
float Eased(Ease curve, float t);

inline float Eased(Ease curve, float from, float to, float t) {
    return from + (to - from) * Eased(curve, t);
}

}  // namespace orvalin
