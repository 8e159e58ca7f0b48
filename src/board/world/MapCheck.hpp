#pragma once

#include <string_view>

#include "data/tables/BlockData.hpp"
#include "data/tables/StageMapData.hpp"
#include "engine/scene/SceneObject.hpp"

/// What a map refers to. Each of these throws, saying why, when it is not there.
namespace orvalin::board {

/// The row of the brick table with this ID.
const data::BlockData& KindOf(std::string_view dataID);
const Template& TemplateOf(const data::BlockData& kind);

/// Makes sure that the world can build every kind of the brick table. Throws FatalError, naming the first row that it
/// can't: the table comes with the game, and a stage with that kind could never begin.
void CheckKinds();

/// Makes sure that the world can build every brick of the map.
void CheckMap(const data::StageMapData& map);

/// The map in a packaged resource, checked.
data::StageMapData LoadMap(const std::string& resourceName);

}  // namespace orvalin::board
