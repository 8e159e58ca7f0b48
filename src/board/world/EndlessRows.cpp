/*
 * Chooses the map block, the row and the hit points for each turn of an endless game. ShuffleRows
 * has to fill a block's row order before RowOfTurn reads it, since the length of that list is the
 * divisor there.
 */
#include "board/world/EndlessRows.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "framework/random/SelectorExt.hpp"

namespace orvalin::board {
namespace {

constexpr float kHitPointSpread = 0.05f;

/// Chosen so that no single row is left over at the end.
int NextChunkSize(int rowsLeft) {
    // Taking 3 of 4 would leave a single row, so 4 is split into 2 and 2.
    if (rowsLeft == 4) return 2;
    if (rowsLeft <= 3) return rowsLeft;
    return framework::Selector::DiceRandom(0.5f) ? 2 : 3;
}

}  // namespace

void ShuffleRows(data::InfinityStageData& block) {
    const int rowCount = block.MapData->TheBlockDatas.Height();
    if (rowCount < 2) Log::Error("else if(mapBlockDataArr.GetLength(1) - 1 < index)");

    block.MapLineBeginIndexList.clear();
    // The step is the size of the chunk just added: 7 rows cut as 3, 2 and 2 start at 0, 3 and 5.
    for (int first = 0; first < rowCount; first += block.MapLineBeginIndexList.back().first) {
        block.MapLineBeginIndexList.emplace_back(NextChunkSize(rowCount - first), first);
    }
    framework::SelectorExt::ShuffleList(block.MapLineBeginIndexList);

    block.MapLineIndexList.clear();
    for (const auto& [count, first] : block.MapLineBeginIndexList) {
        // Rows keep their order within a chunk: (2 rows from 3), (3 rows from 0) gives 3, 4, 0, 1,
        // 2.
        for (int row = first; row < first + count; ++row) block.MapLineIndexList.push_back(row);
    }
}

const data::InfinityStageData& BlockOfTurn(data::InfinityStageDataCollection& table, int turn) {
    const data::InfinityStageData* block = table.FindByTurn(turn);
    return block ? *block : table.DataArray.back();
}

int RowOfTurn(const data::InfinityStageData& block, int turn) {
    // TurnMin counts from 1 and `turn` from 0: with a TurnMin of 11, turn 10 is the block's first.
    const std::size_t turnOfBlock = std::abs(turn - (block.TurnMin - 1));
    return block.MapLineIndexList[turnOfBlock % block.MapLineIndexList.size()];
}

int HitPointsOfTurn(int turn, bool isRaised) {
    // Halves go to the even number.
    const auto spread = static_cast<int>(std::nearbyint(static_cast<float>(turn) * kHitPointSpread));
    // Turn 100 gives 105 or 95; turn 0 would give 0 and is lifted to 1.
    return std::max(isRaised ? turn + spread : turn - spread, 1);
}

}  // namespace orvalin::board
