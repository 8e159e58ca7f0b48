#pragma once

#include <span>
#include <string>

#include "content/maps/Map.hpp"

namespace orvalin::stagegen {

/// An SVG picture of the maps side by side, for judging them by eye.
std::string DrawContactSheet(std::span<const content::Map> maps);

}  // namespace orvalin::stagegen
