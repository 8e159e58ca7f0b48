#pragma once

#include <string_view>

#include "drive/Arguments.hpp"

namespace orvalin::soak {

/// Carries out a line that stands in for skill or for weeks of play; false if the command is none of those.
bool TakeShortcut(std::string_view command, drive::Arguments& arguments);

}  // namespace orvalin::soak
