#pragma once

#include "data/tables/InfinityStageData.hpp"

/// Which row of which map each turn of an endless game brings, and how strong it is.
namespace orvalin::board {

/// Cuts the block's map into chunks of two or three rows, and shuffles the chunks into a new order of play.
void ShuffleRows(data::InfinityStageData& block);

/// The block of a turn counted from 0. Beyond the table, the last one goes on for ever.
const data::InfinityStageData& BlockOfTurn(data::InfinityStageDataCollection& table, int turn);

/// The row of the block's map for that turn; the order starts over when it runs out.
int RowOfTurn(const data::InfinityStageData& block, int turn);

/// The turn's number give or take a twentieth, and at least 1.
int HitPointsOfTurn(int turn, bool isRaised);

}  // namespace orvalin::board
