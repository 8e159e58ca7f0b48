/*
 * Builds two lookup tables during static initialisation, and turns text into enum values through
 * one shared template. The tables hold cell offsets grouped by distance and event names keyed by
 * stage number. Static initialisers in other source files must not read them, since they may run
 * first.
 */
#include "data/Constant.hpp"

#include <fmt/core.h>

#include <span>

namespace orvalin::Constant {
namespace {

// List d has (2d + 1) squared minus 1 entries: none for 0, 8 for 1 and 440 for 10.
auto BuildOffsetsByDistance() {
    std::array<std::vector<data::GridCoordinate>, GameGridXCount> lists;
    for (int distance = 0; distance < GameGridXCount; ++distance) {
        for (int x = -distance; x <= distance; ++x) {
            for (int y = -distance; y <= distance; ++y) {
                if (x != 0 || y != 0) lists[distance].push_back({x, y});
            }
        }
    }
    return lists;
}

auto BuildMilestoneEvents() {
    std::map<int, std::string> events;
    for (int stage : {1,   5,   10,  15,  20,  25,  30,  40,  50,  60,   80,   100,  125,  150,  175,
                      200, 250, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 4000}) {
        // Padded to four digits: 5 becomes stage_0005.
        events.emplace(stage, fmt::format("stage_{:04}", stage));
    }
    return events;
}

// A name's position is cast to the enum, so names must follow the enumerators' values from 0 up.
// Text "2" and names[2] give the same value, while "02" matches neither and falls back to Enum{},
// with no sign of failure.
template <class Enum>
Enum Parse(std::string_view text, std::span<const std::string_view> names) {
    for (std::size_t value = 0; value < names.size(); ++value) {
        if (text == names[value] || text == std::to_string(value)) return static_cast<Enum>(value);
    }
    return Enum{};
}

}  // namespace

const std::array<std::vector<data::GridCoordinate>, GameGridXCount> GridAroundRelativeXY = BuildOffsetsByDistance();
const std::map<int, std::string> AFEventStageDict = BuildMilestoneEvents();

data::BallReflectType ParseBallReflectType(std::string_view text) {
    return Parse<data::BallReflectType>(text, data::kBallReflectTypeNames);
}

data::ShopType ParseShopType(std::string_view text) {
    return Parse<data::ShopType>(text, data::kShopTypeNames);
}

data::ItemType ParseItemType(std::string_view text) {
    return Parse<data::ItemType>(text, data::kItemTypeNames);
}

data::GameModeType ParseGameModeType(std::string_view text) {
    return Parse<data::GameModeType>(text, data::kGameModeTypeNames);
}

}  // namespace orvalin::Constant
