#pragma once

#include <cstdint>

namespace orvalin {

/// A moment or a span in units of 100 nanoseconds. Moments count from the start of the year 1.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;

/// The start of 1970-01-01.
inline constexpr Ticks kUnixEpochTicks = 719'162 * kTicksPerDay;

/// A moment as the calendar and the clock show it.
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// Moments outside the years 1 to 9999 are taken as the nearest one inside.
    static DateTime FromTicks(Ticks ticks);
    Ticks ToTicks() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace orvalin
