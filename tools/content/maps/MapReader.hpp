#pragma once

#include <string>
#include <string_view>

#include "content/maps/Map.hpp"

namespace orvalin::content {

/// Reads the text of a map; a stage is given at least the rows of the screen. Throws ContentError, naming `file`, for
/// text that is no map. Whether the map can be played is for CheckMap to say.
Map ParseMap(std::string_view text, const std::string& file, MapUse use = MapUse::Stage);

}  // namespace orvalin::content
