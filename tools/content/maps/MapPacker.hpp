#pragma once

#include <filesystem>

#include "content/maps/MapSet.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::content {

/// Writes the map resources, the stage table of each group and the endless table.
void PackMaps(const MapSet& maps, const data::BlockDataCollection& bricks, const std::filesystem::path& resources);

}  // namespace orvalin::content
