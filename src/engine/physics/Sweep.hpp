#pragma once

#include <optional>

#include "engine/core/Rect.hpp"

namespace orvalin {

/// The smallest rectangle that holds both.
constexpr Rect Including(const Rect& bounds, Vec2 point) {
    return {{std::min(bounds.Min.x, point.x), std::min(bounds.Min.y, point.y)},
            {std::max(bounds.Max.x, point.x), std::max(bounds.Max.y, point.y)}};
}

/// The path of a cast circle, with a quick test that rules out most of what it does not meet.
class Sweep {
public:
    Sweep(Vec2 origin, float radius, Vec2 direction, float distance)
        : Origin(origin),
          Radius(radius),
          Direction(direction),
          Distance(distance),
          _slowness(Reciprocal(direction.x), Reciprocal(direction.y)) {}

    const Vec2 Origin;
    const float Radius;
    const Vec2 Direction;
    const float Distance;

    /// A distance before which the circle touches nothing within the bounds; nothing when it never does.
    std::optional<float> Reach(const Rect& bounds) const {
        const Vec2 toMin = (bounds.Min - Origin - (Radius + kSlack)) * _slowness;
        const Vec2 toMax = (bounds.Max - Origin + (Radius + kSlack)) * _slowness;
        const float enter = std::max({std::min(toMin.x, toMax.x), std::min(toMin.y, toMax.y), 0.0f});
        const float leave = std::min({std::max(toMin.x, toMax.x), std::max(toMin.y, toMax.y), Distance});
        return enter <= leave ? std::optional(enter) : std::nullopt;
    }

private:
    /// Keeps rounding from ruling out a grazing hit.
    static constexpr float kSlack = 0.01f;

    /// Finite for 0 too, since 0 times infinity would spoil the comparisons.
    static float Reciprocal(float value) {
        constexpr float kTiny = 1e-20f;
        return 1 / (std::abs(value) < kTiny ? kTiny : value);
    }

    Vec2 _slowness;
};

}  // namespace orvalin
