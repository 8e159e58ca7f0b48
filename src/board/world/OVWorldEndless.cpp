// Endless mode: an empty board that gets a new row every turn.

#include "board/world/EndlessRows.hpp"
#include "board/world/MapCheck.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "framework/random/Selector.hpp"

namespace orvalin::board {
namespace {

/// In an endless map, hit points of exactly this mark a brick that is twice as strong as its row.
constexpr int kDoubleMarker = 2;

data::InfinityStageDataCollection& EndlessTable() {
    return data::DataManager::Instance().RawInfinityStageDataCollection;
}

}  // namespace

void OVWorld::InitWithInfinityStage() {
    ResetGame(data::GameModeType::Infinity, Constant::GameGridLogicalYCount);
    LastStageClearRank = 0;
    for (data::InfinityStageData& block : EndlessTable().DataArray) ShuffleRows(block);

    // The first collection brings the first row, as turn 0.
    TurnCount = -1;
    actEnterCollectBallState();
}

void OVWorld::AddEndlessRow() {
    InfinityBlockHP = HitPointsOfTurn(TurnCount, framework::Selector::DiceRandom(0.5f));
    const data::InfinityStageData& block = BlockOfTurn(EndlessTable(), TurnCount);
    const int row = RowOfTurn(block, TurnCount);

    for (int x = 0; x < Constant::GameGridXCount; ++x) {
        const std::optional<data::StageMapBlockData>& source = block.MapData->TheBlockDatas(x, row);
        if (!source) continue;
        const int healthPoint = source->HealthPoint == kDoubleMarker ? 2 * InfinityBlockHP : InfinityBlockHP;
        const data::GridCoordinate aboveScreen{source->HorzIndex, Constant::GameGridScreenYCount};
        CreateBrick(KindOf(source->DataID), healthPoint, source->DataObjectIndex, aboveScreen, aboveScreen);
    }
}

}  // namespace orvalin::board
