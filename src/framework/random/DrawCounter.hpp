#pragma once

#include <cstdint>
#include <limits>

namespace orvalin::framework {

/// Numbers the draws of a random source. It runs through every 32-bit value but the highest, and starts again.
struct DrawCounter {
    static constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max() - 1;

    std::int32_t Value = kFirst;

    /// Returns the present value and moves on.
    constexpr std::int32_t Take() {
        const std::int32_t taken = Value;
        Value = taken == kLast ? kFirst : taken + 1;
        return taken;
    }
};

}  // namespace orvalin::framework
