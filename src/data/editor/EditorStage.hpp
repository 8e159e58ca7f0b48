#pragma once

#include <string_view>

#include "data/editor/EditorProtocol.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/StageMapData.hpp"

/// Turns what the stage editor sends into what the board plays. What makes no sense throws `std::runtime_error`.
namespace orvalin::data::EditorStage {

/// The cells must fill one or more whole rows.
StageMapData ToMap(const EditorDataProtocol& stage, const BlockDataCollection& blocks);

/// One less than the number that the ID's digits form; 0 for an ID without digits.
int IndexOf(std::string_view stageID);

}  // namespace orvalin::data::EditorStage
