#include "board/balls/Rebound.hpp"

#include "data/constant/Board.hpp"

namespace orvalin::board {
namespace {

/// The least part of a direction along the normal that still counts as leaving, safely above rounding.
constexpr float kMinOutward = 1e-4f;

bool Leaves(Vec2 direction, Vec2 normal) {
    return Dot(direction, normal) >= kMinOutward;
}

}  // namespace

Vec2 Rebound(Vec2 direction, Vec2 normal) {
    const Vec2 mirrored = Normalize(Reflect(direction, normal));
    const float turn =
        Cross(normal, mirrored) < 0 ? -Constant::ReflectThresholdsAngle : Constant::ReflectThresholdsAngle;
    const Vec2 turned = Rotate(mirrored, turn);
    // A ball that only grazed the surface is turned the other way.
    return Leaves(turned, normal) ? turned : Rotate(mirrored, -turn);
}

Vec2 StrayRebound(Vec2 direction, Vec2 normal, float strayDegrees) {
    const Vec2 strayed = Rotate(Normalize(Reflect(direction, normal)), strayDegrees);
    return Leaves(strayed, normal) ? strayed : Rebound(direction, normal);
}

Vec2 LeaveCorner(Vec2 direction, Vec2 firstNormal, Vec2 secondNormal) {
    const Vec2 bisector = Normalize(firstNormal + secondNormal);
    if (bisector != Vec2(0, 0)) return bisector;

    // Two surfaces that face each other make a channel, which the ball follows.
    const Vec2 along{-firstNormal.y, firstNormal.x};
    return Dot(direction, along) < 0 ? -along : along;
}

}  // namespace orvalin::board
