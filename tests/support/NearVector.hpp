#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Math.hpp"

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace glm

namespace orvalin {

/// Matches a vector within `tolerance` of (x, y).
inline testing::Matcher<Vec2> NearVector(float x, float y, float tolerance = 1e-4f) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(x, tolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(y, tolerance)));
}

}  // namespace orvalin
