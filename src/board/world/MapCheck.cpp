/*
 * Tests brick data before a board is built from it, so that a bad entry is reported by name and
 * not met in the middle of a game. A brick's ID leads to its row in the brick table, and the row's
 * resource path to its template. CheckMap follows both steps for each block of a map, and LoadMap
 * runs it on what it has decoded, adding the resource name to whatever went wrong. CheckKinds
 * takes the second step for the whole table, and turns a failure into a FatalError.
 */
#include "board/world/MapCheck.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/FatalError.hpp"

namespace orvalin::board {

const data::BlockData& KindOf(std::string_view dataID) {
    return data::DataManager::Instance().RawBlockDataCollection.At(dataID);
}

const Template& TemplateOf(const data::BlockData& kind) {
    const Template* blueprint = data::DataManager::RawDataBlockCollection.ViewDict[kind.ResourcePath];
    if (!blueprint) throw std::runtime_error("there is no template " + kind.ResourcePath);
    return *blueprint;
}

void CheckKinds() {
    for (const data::BlockData& kind : data::DataManager::Instance().RawBlockDataCollection.DataArray) {
        try {
            TemplateOf(kind);
        } catch (const std::exception& failure) {
            throw FatalError(fmt::format("{}, row {} ({}): {}; {}", data::TableNames::kBlocks, kind.DataIndex, kind.ID,
                                         failure.what(), data::kReinstall));
        }
    }
}

void CheckMap(const data::StageMapData& map) {
    const auto& cells = map.TheBlockDatas;
    // The stage's start turns a running index into a cell by dividing by this width, so another
    // width would put the blocks in the wrong cells.
    if (cells.Width() != Constant::GameGridXCount) {
        throw std::runtime_error(fmt::format("the map is {} columns wide", cells.Width()));
    }
    if (cells.Height() == 0) throw std::runtime_error("the map has no rows");
    for (const std::optional<data::StageMapBlockData>& block : cells) {
        if (!block) continue;
        TemplateOf(KindOf(block->DataID));
        if (block->HealthPoint < 0)
            throw std::runtime_error(fmt::format("a brick has {} hit points", block->HealthPoint));
        // A block carries its own column and row besides its place in the array, and the brick is
        // created at the former. They may differ from the place, but must lie within the map.
        if (!cells.Contains(block->HorzIndex, block->VertIndex)) {
            throw std::runtime_error(
                fmt::format("cell ({}, {}) is not in the map", block->HorzIndex, block->VertIndex));
        }
    }
}

data::StageMapData LoadMap(const std::string& resourceName) {
    try {
        const std::optional<Bytes> bytes = Resources::Instance().LoadBytes(resourceName);
        if (!bytes) throw std::runtime_error("there is no such resource");
        std::optional<data::StageMapData> map = data::LZ4Envelope::Decode<data::StageMapData>(*bytes);
        if (!map) throw std::runtime_error("it holds no map");
        CheckMap(*map);
        // The map is a part of the optional and not a local variable, so without the move it would
        // be copied.
        return std::move(*map);
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("Cannot load {}: {}", resourceName, failure.what()));
    }
}

}  // namespace orvalin::board
