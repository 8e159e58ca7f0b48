/*
 * Writes a set of maps as game resources: an encoded file for each map, then the tables that list
 * them. Group B's table starts as a copy of group A's, so only the stages that B replaces get rows
 * and files of their own. A map's place in the set becomes its row's index. The maps are not
 * checked here.
 */
#include "content/maps/MapPacker.hpp"

#include <fmt/format.h>

#include "content/common/ContentFiles.hpp"
#include "content/maps/MapRecords.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Ids.hpp"
#include "data/tables/TableNames.hpp"

namespace orvalin::content {

void PackMaps(const MapSet& maps, const data::BlockDataCollection& bricks, const std::filesystem::path& resources) {
    const auto pathOf = [&](const char* format, const Map& map) {
        return resources / fmt::format(fmt::runtime(format), NameOf(map));
    };
    const auto writeMap = [&](const char* format, const Map& map) {
        WriteBytes(pathOf(format, map), data::LZ4Envelope::Encode(ToMapData(map, bricks)));
    };

    data::StageDataCollection groupA;
    for (const Map& stage : maps.Stages) {
        writeMap(Constant::MapData_APathFormat, stage);
        // A map that group B no longer has would go on hiding this one.
        std::filesystem::remove(pathOf(Constant::MapData_BPathFormat, stage));
        // The size before the push is the new row's index, so the first stage gets 0.
        groupA.DataArray.push_back(ToStageRow(stage, static_cast<int>(groupA.DataArray.size())));
    }

    data::StageDataCollection groupB = groupA;
    for (const auto& [index, stage] : maps.GroupB) {
        // This loop must follow the one above, which deletes group B's file for every stage name
        // in group A and would delete a file written here under the same name.
        writeMap(Constant::MapData_BPathFormat, stage);
        // Replaces the row in place, so `index` must be that of an existing row in group A.
        groupB.DataArray[index] = ToStageRow(stage, index);
    }

    data::InfinityStageDataCollection endless;
    for (const Map& block : maps.Endless) {
        writeMap(Constant::InifinityMapDataPathFormat, block);
        endless.DataArray.push_back(ToEndlessRow(block, static_cast<int>(endless.DataArray.size())));
    }

    WriteBytes(resources / data::TableNames::kStages[0], data::PackedEncoding::Encode(groupA));
    WriteBytes(resources / data::TableNames::kStages[1], data::PackedEncoding::Encode(groupB));
    WriteBytes(resources / data::TableNames::kInfinityStages, data::PackedEncoding::Encode(endless));
}

}  // namespace orvalin::content
