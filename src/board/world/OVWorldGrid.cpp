// The bricks of the world: making them, finding them by their cells, and weighing them.

#include "board/BoardScene.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/world/MapCheck.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::board {
namespace {

/// The object index of a brick that comes from no map.
constexpr int kSpawnedGridIndex = 9999;

}  // namespace

// The new brick joins AllBricks but not TheBrickObjects, so BrickAt cannot find it until PlaceItem
// or FillGrid writes it into the grid.
ObjectBrick& OVWorld::CreateBrick(const data::BlockData& kind, int healthPoint, int gridIndex,
                                  data::GridCoordinate origin, data::GridCoordinate cell, float momentumRatio) {
    ObjectBrick& brick = *BoardScene::Instance().BricksTransform->Instantiate(TemplateOf(kind)).Get<ObjectBrick>();
    brick.Init(kind, healthPoint, gridIndex, origin.X, origin.Y, cell.X, cell.Y, momentumRatio);
    if (kind.ItemTypeInt == Constant::BrickItemTypeWarpEnter) TheBTStageAppearanceParam.WarpEnterBrickInst = brick;
    if (kind.ItemTypeInt == Constant::BrickItemTypeWarpExit) TheBTStageAppearanceParam.WarpExitBrickInst = brick;
    AllBricks.emplace_back(brick);
    return brick;
}

// The item takes its cell at once, so a later search for free cells in the same burst passes it
// over. The cell is not checked here and must lie in the grid.
ObjectBrick& OVWorld::PlaceItem(std::string_view dataID, data::GridCoordinate cell, float momentumRatio) {
    ObjectBrick& item = CreateBrick(KindOf(dataID), 1, kSpawnedGridIndex, cell, cell, momentumRatio);
    TheBrickObjects(cell.X, cell.Y) = item;
    return item;
}

void OVWorld::ReleaseBrick(ObjectBrick& brick) {
    std::erase(AllBricks, &brick);
    // Handles that have become null since earlier releases are dropped here, so they do not pile
    // up.
    std::erase(_releasedBricks, nullptr);
    _releasedBricks.emplace_back(brick);
}

void OVWorld::DestroyExtraBallWaitingBricks() {
    for (const auto& brick : ExtraBallWaitingBricks) {
        if (brick) brick->Object().Destroy();
    }
    ExtraBallWaitingBricks.clear();
}

// Null stands for an empty cell as well as one outside the grid, so callers may pass neighbouring
// coordinates unchecked.
ObjectBrick* OVWorld::BrickAt(data::GridCoordinate cell) const {
    return TheBrickObjects.Contains(cell.X, cell.Y) ? TheBrickObjects(cell.X, cell.Y).Get() : nullptr;
}

int OVWorld::ScreenRowCount() const {
    return std::min(TheBrickObjects.Height(), Constant::GameGridScreenYCount);
}

void OVWorld::ClearGrid() {
    std::fill(TheBrickObjects.begin(), TheBrickObjects.end(), nullptr);
}

// A big brick is written into each grid cell it covers: 2 columns by 2 rows at (4, 2) fill (4, 2),
// (4, 3), (5, 2) and (5, 3). Bricks being destroyed leave their cells empty.
void OVWorld::FillGrid() {
    ClearGrid();
    for (const auto& brick : AllBricks) {
        if (!brick || brick->IsDestroying) continue;
        const data::BlockData& kind = brick->TheBlockData;
        const bool isBig = CoversSeveralCells(kind);
        for (int x = brick->HorzIndex; x < brick->HorzIndex + (isBig ? kind.Columns() : 1); ++x) {
            for (int y = brick->VertIndex; y < brick->VertIndex + (isBig ? kind.Rows() : 1); ++y) {
                if (TheBrickObjects.Contains(x, y)) TheBrickObjects(x, y) = brick;
            }
        }
    }
}

// An objective with 40 points in row 14 can raise the overall maximum but not its column's, since
// the screen ends at row 12. Its column must be valid even then, because at() throws otherwise.
void OVWorld::NoteHitPoints(const data::BlockData& kind, int healthPoint, data::GridCoordinate cell) {
    if (!IsObjective(kind)) return;
    BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    stage.HighestBrickHP = std::max(stage.HighestBrickHP, healthPoint);
    int& ofColumn = stage.HighestBrickVertHPs.at(cell.X);
    if (cell.Y < Constant::GameGridScreenYCount) ofColumn = std::max(ofColumn, healthPoint);
}

// The maxima are zeroed first because NoteHitPoints can only raise them. Bricks count as if they
// had already dropped: with rowsToDrop 2, one in row 14 counts in row 12 and so for its column.
void OVWorld::RecountHitPoints(int rowsToDrop) {
    TheBTStageAppearanceParam.HighestBrickHP = 0;
    TheBTStageAppearanceParam.HighestBrickVertHPs = {};
    for (const auto& brick : AllBricks) {
        if (!brick || brick->IsDestroying) continue;
        NoteHitPoints(brick->TheBlockData, brick->HealthPoint, {brick->HorzIndex, brick->VertIndex - rowsToDrop});
    }
}

}  // namespace orvalin::board
