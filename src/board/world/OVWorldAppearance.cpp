// The start of a stage: its bricks rain in, row by row.

#include "board/BoardScene.hpp"
#include "board/BoardServices.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/world/MapCheck.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/BrickBehaviour.hpp"
#include "framework/random/SelectorExt.hpp"

namespace orvalin::board {
namespace {

// These take the place of a block's own ID when its cell is the coin or the mana cell of the
// stage.
constexpr char kPlainBrickID[] = "BLK001";
constexpr char kCoinBrickID[] = "BLK044";
constexpr char kManaBrickID[] = "BLK045";

/// The lowest rows come one brick a frame. Those above are out of sight, and come in batches.
constexpr int kSlowRowCount = 16;
// Counts the bricks created, not the cells passed, so empty cells use up nothing of a batch.
constexpr int kBricksOfBatch = 20;

}  // namespace

// The reset comes first because it clears the parameters that the stage's start fills in. The
// stage data and the clear rank must be set before the state is entered, since the choice of the
// coin and mana cells reads them.
void OVWorld::InitWithNormalStage(const data::StageMapData& aStageMapData, const data::StageData& aStageData,
                                  int clearRank) {
    ResetGame(data::GameModeType::Normal, aStageMapData.TheBlockDatas.Height());
    TheStageMapData = aStageMapData;
    TheStageData = aStageData;
    LastStageClearRank = clearRank;
    TurnCount = 0;

    data::UserData& user = data::UserData::Instance();
    // Only a stage beyond the furthest one noted so far is recorded and logged. Playing an earlier
    // one, or the same one again, changes nothing here.
    if (user.Personal().LastWillPlayStageIndex < _game.StageIndex()) {
        user.Personal().LastWillPlayStageIndex = _game.StageIndex();
        user.PropertyChanged();
        BoardServices::Instance().LogEventLevelStart(data::GameModeType::Normal, _game.StageIndex());
    }
    actEnterStageAppearanceState();
}

// Prepares the rain of bricks without creating any: it scans the map, then settles which cells
// become the mana and the coin brick. A coin or mana block in the map itself takes precedence over
// a drawn one.
void OVWorld::actEnterStageAppearanceState() {
    BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    stage.TotalBlockCount = static_cast<int>(TheStageMapData.TheBlockDatas.size());
    BoardScene::Instance().BricksTransform->SetPosition({0, 0});
    ScanMap();
    // TakeNormalBlock takes the first candidate that is on screen, so this shuffle is what makes
    // its choice random.
    framework::SelectorExt::ShuffleList(stage.NormalBlockGridCoords);

    // The dice come last, so they are rolled only for a stage that is late enough and has no mana
    // block of its own.
    if (TheStageData.DataIndex >= Constant::StageIndexManaCreate && stage.ManaBrickGridCoord == kNoGridCoord &&
        framework::Selector::DiceRandom(_game.ManaBrickCreateProb())) {
        stage.ManaBrickGridCoord = TakeNormalBlock();
    }
    // The mana brick has been drawn by now and its cell removed from the candidates, so the two
    // can't share a cell. If that was the last candidate on screen, there is no coin brick.
    if (LastStageClearRank <= 0 && stage.CoinBrickGridCoord == kNoGridCoord && TheStageData.NeedCollectCoinBlock) {
        stage.CoinBrickGridCoord = TakeNormalBlock();
    }
    TheState = State::StageAppearance;
}

void OVWorld::ScanMap() {
    BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    const auto& blocks = TheStageMapData.TheBlockDatas;
    for (int x = 0; x < blocks.Width(); ++x) {
        for (int y = 0; y < blocks.Height(); ++y) {
            if (!blocks(x, y)) continue;
            const data::BlockData& kind = KindOf(blocks(x, y)->DataID);
            NoteHitPoints(kind, blocks(x, y)->HealthPoint, {x, y});

            const GridCoord coord = ToGridCoord({x, y});
            using enum data::BrickAction;
            // One cell is kept for each of the two roles. If a map holds several coin blocks, the
            // last one scanned wins, which is the one in the rightmost column and, within it, the
            // highest row.
            switch (data::ActionOf(kind)) {
                case Coin: stage.CoinBrickGridCoord = coord; break;
                case Mana: stage.ManaBrickGridCoord = coord; break;
                // Only a plain brick may become the coin or the mana brick.
                case None:
                case Shield:
                case Anchor:
                case AnchorShield:
                case Steel:
                case Bomb:
                case VerticalBomb:
                case HorizontalBomb:
                case PlusBomb:
                case XBomb:
                case Thunder:
                case White:
                    // The action alone doesn't decide: a kind from any other row of the table is
                    // no candidate, even if it has no action.
                    if (kind.DataIndex == 0) stage.NormalBlockGridCoords.push_back(coord);
                    break;
            }
        }
    }
}

// Removes a random candidate on screen from the list and returns it, or returns kNoGridCoord if
// there is none. That value is negative, so it matches no cell when the bricks are created, and
// the stage simply goes without.
GridCoord OVWorld::TakeNormalBlock() {
    std::vector<GridCoord>& candidates = TheBTStageAppearanceParam.NormalBlockGridCoords;
    const auto onScreen = std::find_if(candidates.begin(), candidates.end(), [](GridCoord coord) {
        // The row is the low half of the coordinate: cell (3, 2) is packed as 3 * 65536 + 2 =
        // 196610, and unpacking gives the 2 back.
        return ToCell(coord).Y < Constant::GameGridScreenYCount;
    });
    if (onScreen == candidates.end()) return kNoGridCoord;
    const GridCoord taken = *onScreen;
    candidates.erase(onScreen);
    return taken;
}

// Runs once a tick in two phases. First it creates bricks until the index has passed the whole
// map, then it waits until they have all reported that their appearance is over.
void OVWorld::StepStageAppearance(float /*delta*/) {
    BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    if (stage.BlockAppearIndex >= stage.TotalBlockCount) {
        // A map without a brick passes at once, as 0 >= 0.
        if (stage.ExitAppearanceBrickCount >= std::ssize(AllBricks)) actEnterAllBallReadyState();
        return;
    }

    // The size of the batch is settled once a tick, from the index at which the tick starts.
    int bricksLeft = stage.BlockAppearIndex < kSlowRowCount * Constant::GameGridXCount ? 1 : kBricksOfBatch;
    // The index also moves over empty cells, which cost nothing: three empty cells and then a
    // brick are all passed in one tick of the slow rows.
    for (; bricksLeft > 0 && stage.BlockAppearIndex < stage.TotalBlockCount; ++stage.BlockAppearIndex) {
        // The index runs along row 0 first, then row 1, and so on. Index GameGridXCount + 2, for
        // example, is cell (2, 1).
        const data::GridCoordinate cell{stage.BlockAppearIndex % Constant::GameGridXCount,
                                        stage.BlockAppearIndex / Constant::GameGridXCount};
        if (const auto& block = TheStageMapData.TheBlockDatas(cell.X, cell.Y)) {
            CreateStageBrick(*block, ToGridCoord(cell));
            --bricksLeft;
        }
    }
}

// The coordinate is the block's place in the map and decides its role; the brick itself is put
// where the block's own indices say.
void OVWorld::CreateStageBrick(const data::StageMapBlockData& block, GridCoord coord) {
    BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    const bool isMana = coord == stage.ManaBrickGridCoord;
    const bool isCoin = coord == stage.CoinBrickGridCoord;
    // A stage pays its coins only until it has been cleared.
    const bool paysCoins = LastStageClearRank <= 0;

    std::string_view dataID = block.DataID;
    // On a cleared stage the coin cell gets a plain brick, even if the map itself has a coin block
    // there.
    if (isCoin) dataID = paysCoins ? kCoinBrickID : kPlainBrickID;
    if (isMana) dataID = kManaBrickID;
    const data::BlockData& kind = KindOf(dataID);
    // Counted by the final kind, after any replacement, with the same test that counts destroyed
    // bricks. The win compares the two counts, so they must agree on what an objective is. The
    // total is complete only when the last block has been created.
    if (IsObjective(kind)) ++stage.TotalObjectiveBlockCount;

    const data::GridCoordinate cell{block.HorzIndex, block.VertIndex};
    ObjectBrick& brick = CreateBrick(kind, block.HealthPoint, block.DataObjectIndex, cell, cell);
    if (isMana) stage.ManaBrickInst = brick;
    if (isCoin && paysCoins) stage.CoinBrickInst = brick;
}

// StepStageAppearance compares this count with the number of bricks, so each brick must report
// once, or the stage would start too early or never.
void OVWorld::OnMsg_AppearanceExitStateBrickMessage(const AppearanceExitStateBrickMessage& /*message*/) {
    ++TheBTStageAppearanceParam.ExitAppearanceBrickCount;
}

}  // namespace orvalin::board
