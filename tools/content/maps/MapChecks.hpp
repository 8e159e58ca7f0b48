#pragma once

#include "content/maps/Map.hpp"

namespace orvalin::content {

/// Throws ContentError at the first thing that would hang a game of this map or make it unwinnable.
void CheckMap(const Map& map);

}  // namespace orvalin::content
