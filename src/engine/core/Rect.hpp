/*
 * Stores two corners and derives the rest from them. The tests count the edges as inside and rely
 * on `Min` not exceeding `Max` on either axis.
 */
#pragma once

#include "engine/core/Math.hpp"

namespace orvalin {

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    // Touching is enough: spans 0 to 1 and 1 to 2 overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    constexpr bool operator==(const Rect& other) const { return Min == other.Min && Max == other.Max; }
};

}  // namespace orvalin
