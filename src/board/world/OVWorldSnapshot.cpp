// The snapshot of a turn, and the undo that goes back to it.

#include "board/BoardScreens.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/world/MapCheck.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::board {

void OVWorld::StoreTurnGameData() {
    data::PackedGameTurnData& snapshot = _game.TheGameTurnData();
    snapshot.Score = Score;
    snapshot.DestroyedObjectiveBlockCount = TheBTStageAppearanceParam.DestroyedObjectiveBlockCount;

    for (int x = 0; x < Constant::GameGridXCount; ++x) {
        for (int y = 0; y < ScreenRowCount(); ++y) {
            data::PackedGameBlockTurnData& stored = snapshot.TheGameBlockTurnDatas(x, y);
            const ObjectBrick* brick = BrickAt({x, y});
            // A big brick is stored once, at its own cell.
            if (!brick || brick->IsDestroying || brick->Cell() != data::GridCoordinate{x, y}) {
                stored.HealthPoint = -1;
                continue;
            }
            stored = {.HorzIndex = x,
                      .VertIndex = y,
                      .OriginHorzIndex = brick->OriginHorzIndex,
                      .OriginVertIndex = brick->OriginVertIndex,
                      .HealthPoint = brick->HealthPoint,
                      .DataObjectIndex = brick->GridIndex,
                      .BlockDataID = brick->DataID()};
        }
    }
}

void OVWorld::RestoreTurnBricks() {
    // The bricks that these effects belong to are about to stand again.
    _actionTypeBlockCacheList.clear();
    WillRemoveBricks.clear();

    // Bricks above the screen are out of every ball's reach, and stay.
    for (const auto& brick : AllBricks) {
        if (!brick) continue;
        brick->VertIndex < Constant::GameGridScreenYCount ? brick->Object().DestroyNow() : brick->UpdatePosition();
    }
    std::erase(AllBricks, nullptr);

    const data::PackedGameTurnData& snapshot = _game.TheGameTurnData();
    for (const data::PackedGameBlockTurnData& stored : snapshot.TheGameBlockTurnDatas) {
        if (!stored.IsExistBlock()) continue;
        CreateBrick(KindOf(stored.BlockDataID), stored.HealthPoint, stored.DataObjectIndex,
                    {stored.OriginHorzIndex, stored.OriginVertIndex}, {stored.HorzIndex, stored.VertIndex})
            .ChangeUndoState();
    }
    TheBTStageAppearanceParam.DestroyedObjectiveBlockCount = snapshot.DestroyedObjectiveBlockCount;
}

void OVWorld::actEnterUndoTurnState() {
    const data::PackedGameTurnData& snapshot = _game.TheGameTurnData();
    Score = snapshot.Score;
    BoardScreens::Instance().UpdateScore();
    _game.BallFirePoint().x = snapshot.ReturnBallPosX;
    _game.SetReturnPoint(_game.BallFirePoint());
    _isTurnUndone = true;
}

}  // namespace orvalin::board
