#pragma once

#include <string>

#include "content/maps/Map.hpp"

namespace orvalin::content {

/// The map as tidy text that ParseMap reads back. A stage's empty rows below its bricks are left out.
std::string FormatMap(const Map& map);

}  // namespace orvalin::content
