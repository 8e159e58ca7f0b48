#pragma once

#include "engine/physics/Collider.hpp"

namespace orvalin::framework::Collider2DExtension {

/// The point of the collider's outline that is nearest to a world point.
inline Vec2 ClosestPoint(const Collider& col, Vec2 point) {
    return col.ClosestPoint(point);
}

}  // namespace orvalin::framework::Collider2DExtension
