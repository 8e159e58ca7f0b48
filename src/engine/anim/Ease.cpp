#include "engine/anim/Ease.hpp"

#include "engine/core/Math.hpp"

namespace orvalin {
namespace {

/// Backs up by a tenth before it leaves.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
    const float time = t * 2.75f;
    float apex = 0;
    float halfLength = 1;
    while (time > apex + halfLength && halfLength > 0.125f) {
        apex += halfLength * 1.5f;
        halfLength *= 0.5f;
    }
    return 1 - halfLength * halfLength + (time - apex) * (time - apex);
}

}  // namespace

float Eased(Ease curve, float t) {
    const float rest = 1 - t;
    switch (curve) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - rest * rest));
        case Ease::OutExpo: return t < 1 ? 1 - std::exp2(-10 * t) : 1;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace orvalin
