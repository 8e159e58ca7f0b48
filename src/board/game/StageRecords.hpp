#pragma once

#include "data/tables/StageData.hpp"

namespace orvalin::board {

/// The stars that a score is worth: 1 to 3.
int StarsOf(const data::StageData& stage, int score);

/// Enters a win in the player's records, and returns how many stars they gained by it. Any earlier stage without a
/// record gets one, with one star.
int RecordWin(const data::StageData& stage, int stars);

}  // namespace orvalin::board
