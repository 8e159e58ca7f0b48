/*
 * Turning, easing and comparing for vectors and floats. `Slerp` builds on `SignedAngle` and
 * `Rotate`, while the others stand alone.
 */
#include "engine/core/Math.hpp"

#include <limits>

namespace orvalin {

Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Both products grow alike with the lengths, so neither vector needs normalizing. From (1, 0)
    // to (0, 1) they are 1 and 0, which gives 90.
    return std::atan2(Cross(from, to), Dot(from, to)) / kRadiansPerDegree;
}

Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    const Vec2 direction = Normalize(from);
    // Without a direction at either end there is no angle to turn through, so it moves in a
    // straight line.
    if (direction == Vec2{0, 0} || Normalize(to) == Vec2{0, 0}) return Lerp(from, to, t);
    return Rotate(direction, SignedAngle(from, to) * t) * Lerp(Length(from), Length(to), t);
}

float PingPong(float t, float length) {
    const float period = 2 * length;
    // With length 2 and t = 5 the period is 4 and the phase 1, giving 1; t = 3 gives 1 on the way
    // down. Flooring makes negative t work too.
    const float phase = std::clamp(t - std::floor(t / period) * period, 0.0f, period);
    return length - std::abs(phase - length);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    if (delta <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * delta);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * delta;
    const float remaining = (offset + drift) * decay;
    // Having reached or passed the target, it settles there exactly and drops the velocity, so it
    // never overshoots.
    if (remaining * offset <= 0 || std::abs(remaining) < 1e-6f) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + remaining;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace orvalin
