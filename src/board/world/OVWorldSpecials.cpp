// What bombs, bursting bricks, lasers and thunder items do to the cells around them.

#include "board/BoardMotion.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/world/CellArea.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "data/constant/Sounds.hpp"
#include "data/tables/BrickBehaviour.hpp"
#include "framework/random/SelectorExt.hpp"

namespace orvalin::board {
namespace {

using framework::Selector;
using framework::SelectorExt::ShuffleList;

constexpr int kBombDamage = 9999;
constexpr int kLaserDamage = 1;
constexpr int kThunderDamage = 1;
constexpr int kThunderTargetCount = 5;

constexpr char kCoinCollectibleID[] = "BLK048";
constexpr char kManaCollectibleID[] = "BLK049";
/// From this distance on, a burst stops spreading its collectibles out and places all that are left.
constexpr int kCoinWideDepth = 5;
constexpr int kManaWideDepth = 7;
/// Lower down, a collectible would be gone before the player could aim at it.
constexpr int kLowestCollectibleRow = 2;
// The last valid index into GridAroundRelativeXY, which has one list per column: 11 - 1 = 10.
constexpr int kMaxDepth = Constant::GameGridXCount - 1;

// Works on a copy, so the shared table keeps its order. Each list is a full square rather than a
// ring, so depth 2 gives 24 cells that include the 8 of depth 1. Cells may lie outside the grid,
// and callers must filter them.
std::vector<data::GridCoordinate> ShuffledCellsAround(int originX, int originY, int depth) {
    std::vector<data::GridCoordinate> cells = Constant::GridAroundRelativeXY.at(depth);
    ShuffleList(cells);
    for (data::GridCoordinate& cell : cells) cell = {originX + cell.X, originY + cell.Y};
    return cells;
}

}  // namespace

// Works from the cell and kind held in the cache, and does not look the brick itself up in the
// grid.
void OVWorld::OnProcessActionTypeBrick(const ItemActionTypeBlockCache& aBlockCache) {
    const data::GridCoordinate origin = aBlockCache.TheGridCoordinate;
    const data::BlockData& kind = aBlockCache.TheBlockData;
    using enum data::BrickAction;
    switch (data::ActionOf(kind)) {
        case Bomb:
        case VerticalBomb:
        case HorizontalBomb:
        case PlusBomb:
        case XBomb: DamageArea(BombShapeOf(kind).value(), origin, kBombDamage); break;
        case Coin: {
            const int count = Selector::RandomRange(Constant::CoinItemTypeMinCount, Constant::CoinItemTypeMaxCount + 1);
            Burst(origin, kCoinCollectibleID, count, kCoinWideDepth);
            break;
        }
        case Mana: {
            const int count = Selector::RandomRange(Constant::ManaItemTypeMinCount, Constant::ManaItemTypeMaxCount + 1);
            Burst(origin, kManaCollectibleID, count, kManaWideDepth);
            break;
        }
        case None:
        case Shield:
        case Anchor:
        case AnchorShield:
        case Steel:
        case Thunder:
        case White: break;
    }
}

void OVWorld::OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData) {
    using enum data::BrickItem;
    switch (data::ItemOf(aBlockData)) {
        case VerticalLaser:
        case HorizontalLaser:
        case RoundLaser:
        case PlusLaser:
        case XLaser: DamageArea(LaserShapeOf(aBlockData).value(), {gridX, gridY}, kLaserDamage); break;
        // The item must still be in the grid at this cell, because StrikeWithThunder looks it up
        // there and does nothing if the cell is empty.
        case Thunder: StrikeWithThunder({gridX, gridY}); break;
        case None:
        case Fan:
        case WarpEntry:
        case WarpExit:
        case Rotator:
        case Coin:
        case Mana:
        case GiftBox:
        case ExtraBall1:
        case ExtraBall2:
        case ExtraBall3:
        case ExtraBall4:
        case ExtraBall5: break;
    }
}

void OVWorld::DamageArea(AreaShape shape, data::GridCoordinate centre, int attackPoint) {
    for (const data::GridCoordinate cell : CellArea(shape, centre, ScreenRowCount())) {
        if (ObjectBrick* brick = BrickAt(cell)) brick->OnDamageAction(attackPoint);
    }
}

// Places at most one collectible per distance, then the rest at wideDepth. With count 5 and
// wideDepth 5, distances 1 to 4 take one each and the last goes at 5. If distances 1 and 2 have no
// free cell, three are left for 5. When the board has too few free cells, the remainder is not
// placed.
void OVWorld::Burst(data::GridCoordinate origin, std::string_view collectibleID, int count, int wideDepth) {
    for (int depth = 1; depth <= wideDepth && count > 0; ++depth) {
        const bool isWide = depth == wideDepth;
        std::vector<GridCoord> free = GetCollecItemGrid(origin.X, origin.Y, depth, isWide, count);
        ShuffleList(free);
        // Taking the smaller number keeps resize from padding the list with default coordinates
        // when fewer cells are free than wanted.
        free.resize(std::min<std::size_t>(free.size(), isWide ? count : 1));
        for (const GridCoord coord : free) {
            PlaceItem(collectibleID, ToCell(coord), kAppearMomentumRatio)
                .ChangeItemPopState(CellPosition(origin), CellPosition(ToCell(coord)));
            --count;
        }
    }
}

// With needInfinityDepth the square grows until it holds infinityThresholdCount free cells or
// reaches kMaxDepth. Asked for 3 from depth 5, it goes on to depth 6 if only 2 are free. The
// result may be shorter or longer than the threshold, so Burst cuts it to size.
std::vector<GridCoord> OVWorld::GetCollecItemGrid(int originX, int originY, int beginDepth, bool needInfinityDepth,
                                                  int infinityThresholdCount) const {
    std::vector<GridCoord> found;
    for (int depth = beginDepth; depth <= kMaxDepth; ++depth) {
        for (const data::GridCoordinate cell : ShuffledCellsAround(originX, originY, depth)) {
            if (!IsOnScreen(cell) || cell.Y < kLowestCollectibleRow || BrickAt(cell)) continue;
            const GridCoord coord = ToGridCoord(cell);
            // Each wider square contains the narrower ones, so a cell found before comes up again
            // and must not be added twice.
            if (std::find(found.begin(), found.end(), coord) == found.end()) found.push_back(coord);
        }
        if (!needInfinityDepth || std::ssize(found) >= infinityThresholdCount) break;
    }
    return found;
}

// Without needInfinityDepth, only the square of beginDepth is searched. Items do not count as
// bricks here.
std::vector<GridCoord> OVWorld::GetNearBrickGrid(int originX, int originY, int beginDepth,
                                                 bool needInfinityDepth) const {
    std::vector<GridCoord> found;
    for (int depth = beginDepth; depth <= kMaxDepth; ++depth) {
        for (const data::GridCoordinate cell : ShuffledCellsAround(originX, originY, depth)) {
            if (HasSolidBrickOnScreen(cell)) found.push_back(ToGridCoord(cell));
        }
        if (!needInfinityDepth) break;
    }
    return found;
}

// The choice is made once per turn for each GridIndex, and later hits by the same item get the
// same cells until actEnterAllBallReadyState clears the dictionary. An empty choice is not
// remembered, so the next call searches again. The reference points into that dictionary and must
// not be kept past the clearing.
const std::vector<GridCoord>& OVWorld::RandomPickBlocks(const ObjectBrick& aObjectBrick, int pickCount) {
    std::vector<GridCoord>& targets = TheBTAllBallReadyParam.ObjectIDRandomPickBlockGridDict[aObjectBrick.GridIndex];
    if (!targets.empty()) return targets;

    for (int y = 0; y < ScreenRowCount(); ++y) {
        for (int x = 0; x < Constant::GameGridXCount; ++x) {
            const data::GridCoordinate cell{x, y};
            if (cell != aObjectBrick.Cell() && HasSolidBrickOnScreen(cell)) targets.push_back(ToGridCoord(cell));
        }
    }
    // Shuffling before the cut gives every candidate cell the same chance; with fewer than
    // pickCount candidates, all of them stay.
    ShuffleList(targets);
    targets.resize(std::min<std::size_t>(targets.size(), pickCount));
    return targets;
}

void OVWorld::StrikeWithThunder(data::GridCoordinate origin) {
    const ObjectBrick* source = BrickAt(origin);
    if (!source) return;

    bool hasStruck = false;
    for (const GridCoord coord : RandomPickBlocks(*source, kThunderTargetCount)) {
        // The cells were chosen at the item's first strike of the turn, so a target may be gone by
        // now and is looked up afresh.
        ObjectBrick* target = BrickAt(ToCell(coord));
        if (!target) continue;
        // The line comes before the blow, so the target's position is read while the brick still
        // stands.
        ShowLightningLine(source->Object().Position(), target->Object().Position());
        target->OnDamageAction(kThunderDamage);
        hasStruck = true;
    }
    if (hasStruck) PlaySound(Constant::AudEffID_Thunder);
}

// Both tests are needed: a grid can be taller than the screen's 13 rows, and it can also be
// shorter.
bool OVWorld::IsOnScreen(data::GridCoordinate cell) const {
    return TheBrickObjects.Contains(cell.X, cell.Y) && cell.Y < Constant::GameGridScreenYCount;
}

bool OVWorld::HasSolidBrickOnScreen(data::GridCoordinate cell) const {
    const ObjectBrick* brick = IsOnScreen(cell) ? BrickAt(cell) : nullptr;
    return brick && !brick->IsItem();
}

}  // namespace orvalin::board
