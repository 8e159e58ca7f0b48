/*
 * Converts between tick counts and calendar fields through the day count of `std::chrono`, which
 * starts at 1970 and not at the year 1.
 */
#include "engine/core/Ticks.hpp"

#include <algorithm>
#include <chrono>

namespace orvalin {

DateTime DateTime::FromTicks(Ticks ticks) {
    ticks = std::clamp<Ticks>(ticks, 0, DateTime{9999, 12, 31, 23, 59, 59}.ToTicks());
    // Tick 0 becomes day -719162, which is 0001-01-01.
    const std::chrono::days days(ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    // The clamp above keeps the remainder from being negative. Fractions of a second are dropped,
    // so converting back may give a slightly earlier moment.
    const int seconds = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

Ticks DateTime::ToTicks() const {
    const std::chrono::sys_days date = std::chrono::year(Year) / Month / Day;
    return kUnixEpochTicks + date.time_since_epoch().count() * kTicksPerDay +
           (Hour * 3600 + Minute * 60 + Second) * kTicksPerSecond;
}

}  // namespace orvalin
