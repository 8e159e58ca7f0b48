/*
 * Prints the fields zero-padded and unchecked, largest unit first, so valid moments sort as text
 * in time order.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Ticks.hpp"

namespace orvalin {

/// As in "2026-03-01 10:00:00".
inline std::string ToText(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year, time.Month, time.Day, time.Hour, time.Minute,
                       time.Second);
}

}  // namespace orvalin
