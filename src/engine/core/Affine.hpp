#pragma once

#include "engine/core/Math.hpp"

namespace orvalin {

/// Maps one plane into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    constexpr Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }

    /// The point that maps to `p`; zero when the plane has been scaled to nothing.
    constexpr Vec2 InversePoint(Vec2 p) const {
        const float area = Cross(X, Y);
        if (area == 0) return {0, 0};
        return Vec2{Cross(p - Origin, Y), Cross(X, p - Origin)} / area;
    }
};

}  // namespace orvalin
