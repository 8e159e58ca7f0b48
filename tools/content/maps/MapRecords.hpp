#pragma once

#include "content/maps/Map.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/InfinityStageData.hpp"
#include "data/tables/StageData.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::content {

/// The name of the map's file, which is its ID and the name of its resource too: "stage0001".
std::string NameOf(const Map& map);

/// The map as the game loads it. Throws ContentError for a kind that is not in the brick table.
data::StageMapData ToMapData(const Map& map, const data::BlockDataCollection& bricks);

data::StageData ToStageRow(const Map& map, int index);
data::InfinityStageData ToEndlessRow(const Map& map, int index);

}  // namespace orvalin::content
