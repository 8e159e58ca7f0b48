#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "board/BoardMessages.hpp"
#include "board/world/OVWorldParams.hpp"
#include "board/world/WorldController.hpp"
#include "data/Enumerations.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/StageData.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin {
class SpriteRenderer;
}

namespace orvalin::board {

enum class AreaShape;

/// The board: its bricks and balls, the score, and the cycle of a turn. `GameManager` owns the one world and ticks it.
class OVWorld {
public:
    enum class State { None, StageAppearance, AllBallReady, BallShooting, CollectBall, GameOver, UndoTurn };

    /// A destroyed bomb, coin or mana brick whose effect is still to come.
    struct ItemActionTypeBlockCache {
        data::GridCoordinate TheGridCoordinate;
        data::BlockData TheBlockData;
    };

    static std::string_view NameOf(State state);

    explicit OVWorld(WorldController& game) : _game(game) {}

    State TheState = State::None;
    data::GameModeType LastGameModeType = data::GameModeType::Normal;
    /// Those of the last stage that was started.
    data::StageMapData TheStageMapData;
    data::StageData TheStageData;
    /// The stage's stars when the game started; 0 if it had never been cleared.
    int LastStageClearRank = 0;
    int GroupColorDataIndex = 0;

    int Score = 0;
    int TurnCount = 0;
    /// The hit points of the newest endless row.
    int InfinityBlockHP = 0;

    std::vector<Handle<ObjectBall>> AllBalls;
    /// A destroyed brick stays in here, absent or destroying, until the end of the world's next tick.
    std::vector<Handle<ObjectBrick>> AllBricks;
    std::vector<Handle<ObjectBrick>> WillRemoveBricks;
    /// Extra balls that have landed, and wait for the volley's first ball to show them the way.
    std::vector<Handle<ObjectBrick>> ExtraBallWaitingBricks;
    /// The brick that covers each cell. It is empty while the bricks appear or drop.
    data::Array2D<Handle<ObjectBrick>> TheBrickObjects;
    Handle<SpriteRenderer> ItemIronBlock;

    BTStageAppearanceParam TheBTStageAppearanceParam;
    BTAllBallReadyParam TheBTAllBallReadyParam;
    BTBallShootingParam TheBTBallShootingParam;
    BTCollectBallParam TheBTCollectBallParam;

    // A game's life

    /// The map must have passed `CheckMap`.
    void InitWithNormalStage(const data::StageMapData& aStageMapData, const data::StageData& aStageData, int clearRank);
    /// Every endless map must have loaded.
    void InitWithInfinityStage();
    void Update(float delta);
    void SendMessage(const framework::IMessage& message);
    /// Clears the board at once, without score or effects.
    void TerminateWorld();

    bool IsEndless() const { return LastGameModeType == data::GameModeType::Infinity; }

    /// Sets the state alone, without its entry steps.
    void ChangeState(State state) { TheState = state; }
    void ChangeCollectBallState() { actEnterCollectBallState(); }

    // The volley

    /// From the shot until the bricks drop or the game ends. Only then can a volley be gathered or undone.
    bool IsVolleyUnderWay() const { return _isVolleyUnderWay; }
    /// Calls every ball home, and fires no more.
    void GatherBalls();

    // The undo

    /// Writes the bricks on screen, the score and the count of destroyed bricks into the controller's snapshot.
    void StoreTurnGameData();
    /// Replaces the bricks on screen by those of the snapshot.
    void RestoreTurnBricks();
    /// Takes the score and the launch point back; the turn is ready again once the balls are home.
    void ChangeUndoTurnState() { actEnterUndoTurnState(); }
    void DestroyExtraBallWaitingBricks();

    // Bricks

    /// Null for an empty cell, and for one outside the grid.
    ObjectBrick* BrickAt(data::GridCoordinate cell) const;
    /// Takes a picked-up item out of `AllBricks`. It is still cleared away if the board ends before it has left.
    void ReleaseBrick(ObjectBrick& brick);

    void OnProcessActionTypeBrick(const ItemActionTypeBlockCache& aBlockCache);
    void OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData);

    /// Empty cells within `beginDepth` of the origin where a collectible may land, shuffled. With
    /// `needInfinityDepth` the search widens until it has `infinityThresholdCount` of them.
    std::vector<GridCoord> GetCollecItemGrid(int originX, int originY, int beginDepth, bool needInfinityDepth,
                                             int infinityThresholdCount) const;
    /// Cells on screen within `beginDepth` of the origin that hold a solid brick, shuffled. With
    /// `needInfinityDepth` those of every greater depth follow.
    std::vector<GridCoord> GetNearBrickGrid(int originX, int originY, int beginDepth, bool needInfinityDepth) const;
    /// The cells that a thunder item strikes; they are drawn once a turn.
    const std::vector<GridCoord>& RandomPickBlocks(const ObjectBrick& aObjectBrick, int pickCount);

    // The player's helps

    /// `type` is the item's row: halve, lasers, iron bar, thunderbolt.
    void ExecuteGameItem(int type);
    /// Whether the thunderbolt would find nothing to strike.
    bool IsAllZeroHighestBrickVertHP() const;
    /// Clears the bottom rows and plays on, or ends the lost game.
    void ExecLastChance(bool use);

private:
    /// How fast a brick starts to fall into its cell.
    static constexpr float kAppearMomentumRatio = 0.5f;

    void ResetGame(data::GameModeType mode, int rowCount);
    void ForgetGame();
    void ProcessActionQueue(float delta);
    void RemoveDestroyedBricks();
    void OnMsg_DestroyObjectBrickMessage(const DestroyObjectBrickMessage& message);
    void actEnterGameOverState(bool isSuccess);
    void StepGameOver(float delta);
    bool IsStageWon() const;

    ObjectBrick& CreateBrick(const data::BlockData& kind, int healthPoint, int gridIndex, data::GridCoordinate origin,
                             data::GridCoordinate cell, float momentumRatio = kAppearMomentumRatio);
    ObjectBrick& PlaceItem(std::string_view dataID, data::GridCoordinate cell, float momentumRatio);
    void FillGrid();
    void ClearGrid();
    /// The rows that are both on screen and in the grid.
    int ScreenRowCount() const;
    void NoteHitPoints(const data::BlockData& kind, int healthPoint, data::GridCoordinate cell);
    /// For the board as it will be once the bricks have dropped so many rows.
    void RecountHitPoints(int rowsToDrop);

    void actEnterStageAppearanceState();
    void ScanMap();
    GridCoord TakeNormalBlock();
    void StepStageAppearance(float delta);
    void OnMsg_AppearanceExitStateBrickMessage(const AppearanceExitStateBrickMessage& message);
    void CreateStageBrick(const data::StageMapBlockData& block, GridCoord coord);
    void AddEndlessRow();

    void actEnterAllBallReadyState();
    void OnMsg_ShootingDirGameManagerMessage(const ShootingDirGameManagerMessage& message);
    void actEnterBallShootingState(Vec2 direction);
    void StepBallShooting(float delta);
    void SpeedUpLongVolley();
    void FireBall();
    void OnMsg_ReturnBallGameManagerMessage(const ReturnBallGameManagerMessage& message);

    void actEnterUndoTurnState();

    void EndTurn();
    void FinishTurnIfSettled();
    bool AreEffectsPending() const;
    /// Whether a coin that a ball picked up is still on its way to the counter.
    bool IsCoinInFlight() const;
    static void ResetSpeed();
    void CollectExtraBalls();
    void actEnterCollectBallState();
    void StepCollectBall(float delta);

    bool IsOnScreen(data::GridCoordinate cell) const;
    bool HasSolidBrickOnScreen(data::GridCoordinate cell) const;
    void DamageArea(AreaShape shape, data::GridCoordinate centre, int attackPoint);
    void Burst(data::GridCoordinate origin, std::string_view collectibleID, int count, int wideDepth);
    void StrikeWithThunder(data::GridCoordinate origin);

    void DoItemHalve();
    void DoItemLasers();
    void DoItemIronBlock(float ballWorldXPos);
    void CreateItemIronBlock(float ballWorldXPos, bool& isLeft);
    void DestroyIronBlock();
    void DoItemThunderBolt();

    WorldController& _game;
    std::deque<ItemActionTypeBlockCache> _actionTypeBlockCacheList;
    std::vector<Handle<ObjectBrick>> _releasedBricks;
    bool _isVolleyUnderWay = false;
    /// No ball is out and none will be fired; the turn ends as soon as the board has come to rest.
    bool _isTurnEnding = false;
    bool _isTurnUndone = false;
};

}  // namespace orvalin::board
