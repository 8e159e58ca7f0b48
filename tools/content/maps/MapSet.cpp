/*
 * Loads folders of map text into one set and stops with an error at the first map or sequence that
 * breaks a rule. The maps of all three folders take the same path: listed, read, parsed, then
 * checked. After that the stages must be numbered without a gap and the endless blocks must join
 * turn to turn. Group B comes last, because its maps are matched by name against the stages
 * already loaded.
 */
#include "content/maps/MapSet.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"
#include "content/maps/MapChecks.hpp"
#include "content/maps/MapReader.hpp"
#include "content/maps/MapRecords.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::content {
namespace {

// The maps stay in the order of ListFiles, on which both sequence checks below depend.
std::vector<Map> LoadFolder(const std::filesystem::path& folder, MapUse use) {
    std::vector<Map> maps;
    for (const std::filesystem::path& file : ListFiles(folder, ".txt")) {
        CheckMap(maps.emplace_back(ParseMap(ReadText(file), file, use)));
    }
    return maps;
}

std::vector<Map> LoadStages(const std::filesystem::path& folder) {
    std::vector<Map> stages = LoadFolder(folder, MapUse::Stage);
    int number = 0;
    for (const Map& stage : stages) {
        const std::string expected = StageFileName(++number);
        // If stage0002.txt is absent, stage0003.txt comes second and is refused, so a stage's
        // index is its number less one.
        if (folder / expected != stage.File) throw ContentError(stage.File, 0, "the next stage must be " + expected);
    }
    // The stage list shows whole rows only.
    if (number == 0 || number % Constant::StageSelectCellViewCount != 0) {
        throw ContentError(folder, 0,
                           fmt::format("the number of stages, {}, must be a multiple of {}", number,
                                       Constant::StageSelectCellViewCount));
    }
    return stages;
}

std::vector<Map> LoadEndless(const std::filesystem::path& folder) {
    std::vector<Map> blocks = LoadFolder(folder, MapUse::Endless);
    if (blocks.empty()) throw ContentError(folder, 0, "endless mode needs at least one block");
    int turn = 1;
    for (const Map& block : blocks) {
        // A first block of turns 1 to 10 makes 11 the only turn at which the next may begin, so
        // gaps and overlaps both fail.
        if (block.Turns.First != turn) {
            throw ContentError(block.File, block.Turns.Line, fmt::format("the block must begin at turn {}", turn));
        }
        turn = block.Turns.Second + 1;
    }
    return blocks;
}

}  // namespace

std::string StageFileName(int number) {
    return fmt::format("stage{:04}.txt", number);
}

MapSet LoadMapSet(const std::filesystem::path& folder) {
    MapSet set{.Stages = LoadStages(folder / "a"), .Endless = LoadEndless(folder / "endless")};
    for (Map& map : LoadFolder(folder / "b", MapUse::Stage)) {
        const auto stage = std::ranges::find(set.Stages, NameOf(map), NameOf);
        if (stage == set.Stages.end()) throw ContentError(map.File, 0, "group A has no stage of this name");
        // The key is the position of the stage found, so b/stage0003.txt is stored under 2.
        set.GroupB.emplace(static_cast<int>(stage - set.Stages.begin()), std::move(map));
    }
    return set;
}

}  // namespace orvalin::content
