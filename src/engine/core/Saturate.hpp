#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace orvalin {

/// The whole part of a number as an integer of type `To`, held at the ends of its range, and 0 for NaN. A plain cast of
/// a number out of range is undefined, and in practice gives the most negative integer.
template <std::integral To>
To Saturate(double value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    // Both ends as doubles: the upper one is rounded up to a power of two, which no value of `To` reaches.
    constexpr To kHalfAbove = Limits::max() / 2 + 1;
    constexpr double kAbove = 2 * static_cast<double>(kHalfAbove);
    constexpr double kLowest = static_cast<double>(Limits::min());
    if (value >= kAbove) return Limits::max();
    if (value <= kLowest) return Limits::min();
    return static_cast<To>(value);
}

}  // namespace orvalin
