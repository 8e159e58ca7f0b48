/*
 * Converts between calendar dates and tick counts from year 1, in both directions and beyond both
 * ends of the range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Ticks.hpp"

namespace orvalin {
namespace {

TEST(TicksTest, ConvertsKnownMomentsBothWays) {
    // The second entry is 719,162 days of 86,400 seconds, at ten million ticks a second.
    const std::vector<std::pair<DateTime, Ticks>> moments{{{1, 1, 1}, 0},
                                                          {{1970, 1, 1}, 621'355'968'000'000'000},
                                                          {{2000, 2, 29, 12, 0, 1}, 630'874'224'010'000'000},
                                                          {{9999, 12, 31, 23, 59, 59}, 3'155'378'975'990'000'000}};
    for (const auto& [date, ticks] : moments) {
        EXPECT_EQ(date.ToTicks(), ticks);
        // The last tick of a second still belongs to it, so the conversion back must round down,
        // even in the final second of year 9999.
        EXPECT_EQ(DateTime::FromTicks(ticks + kTicksPerSecond - 1), date);
    }
}

TEST(TicksTest, MomentsOutOfRangeTakeTheNearestDate) {
    EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<Ticks>::min()), DateTime{});
    EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<Ticks>::max()).Year, 9999);
}

}  // namespace
}  // namespace orvalin
