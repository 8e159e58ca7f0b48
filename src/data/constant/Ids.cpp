/*
 * Builds the milestone event table once, during static initialisation, so static initialisers in
 * other sources must not count on it being filled.
 */
#include "data/constant/Ids.hpp"

#include <fmt/core.h>

namespace orvalin::Constant {
namespace {

auto BuildMilestoneEvents() {
    std::map<int, std::string> events;
    for (int stage : {1,   5,   10,  15,  20,  25,  30,  40,  50,  60,   80,   100,  125,  150,  175,
                      200, 250, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 4000}) {
        // Padding to four digits turns stage 5 into stage_0005.
        events.emplace(stage, fmt::format("stage_{:04}", stage));
    }
    return events;
}

}  // namespace

const std::map<int, std::string> AFEventStageDict = BuildMilestoneEvents();

}  // namespace orvalin::Constant
