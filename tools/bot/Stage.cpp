/*
 * Reads the stage table of the chosen group and then one map file for each of its rows, decoding
 * both through the same helper. The stages keep the order of the table.
 */
#include "bot/Stage.hpp"

#include <fmt/format.h>

#include "content/common/ContentFiles.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Ids.hpp"
#include "data/tables/TableNames.hpp"

namespace orvalin::bot {
namespace {

template <typename Record>
Record Read(const std::filesystem::path& file) {
    const std::string bytes = content::ReadText(file);
    return data::LZ4Envelope::Decode<Record>(Bytes(bytes.begin(), bytes.end())).value();
}

}  // namespace

std::vector<Stage> LoadStages(const std::filesystem::path& resources, bool isGroupB) {
    const auto table = Read<data::StageDataCollection>(resources / data::TableNames::kStages[isGroupB ? 1 : 0]);
    std::vector<Stage> stages;
    for (const data::StageData& row : table.DataArray) {
        const auto common = resources / fmt::format(Constant::MapData_APathFormat, row.MapFilePath);
        const auto own = resources / fmt::format(Constant::MapData_BPathFormat, row.MapFilePath);
        // Group B takes its own map only where that file exists and otherwise falls back to the
        // common one; group A does not look for the other file.
        stages.push_back({row, Read<data::StageMapData>(isGroupB && exists(own) ? own : common)});
    }
    return stages;
}

}  // namespace orvalin::bot
