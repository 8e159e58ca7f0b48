#pragma once

#include <cstdint>
#include <string>

#include "framework/text/SystemLanguage.hpp"

namespace orvalin::framework {

/// A whole number as the language's players write it, grouped by thousands: "1,300", "1.300" or "1 300".
std::string NumberText(std::int64_t value, SystemLanguage language);
/// In the player's language, English while no texts are installed.
std::string NumberText(std::int64_t value);

/// How many of a thing, written the same on every screen: "x3".
std::string CountText(std::int64_t count);

}  // namespace orvalin::framework
