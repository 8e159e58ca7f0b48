#pragma once

#include <functional>
#include <utility>

#include "board/game/GameForWorld.hpp"
#include "board/world/OVWorld.hpp"
#include "data/save/PackedGameTurnData.hpp"
#include "data/tables/BallData.hpp"
#include "engine/scene/SceneObject.hpp"
#include "framework/message/IMessageService.hpp"

namespace orvalin::board {

/// The game controller: it starts and closes games, owns the world, and keeps what lasts from turn to turn.
///
/// Add it to an object of its own, in a scene whose `BoardScene` is registered and filled in.
class GameManager : public Component, public framework::IMessageService {
public:
    /// Throws while there is none.
    static GameManager& Instance();
    static bool IsInstanceNull();

private:
    /// Made before the world, which keeps it.
    GameForWorld _forWorld{*this};

public:
    OVWorld TheWorld{_forWorld};
    data::PackedGameTurnData TheGameTurnData;

    /// Where a new game's first volley is fired from, where the next one is, and where its first ball came back.
    Vec2 BallStartPoint{0, 0};
    Vec2 BallFirePoint{0, 0};
    Vec2 BallReturnPoint{0, 0};
    data::BallData SelectedBallData;

    int StageIndex = 0;
    int LastStageFailIndex = 0;
    data::StageMapData LastStageMapData;

    /// The balls of a volley, those won during it, and those lent for it alone.
    int BallCount = 0;
    int ExtraBallCount = 0;
    int SingleTurnBallCount = 0;

    int CollectCoinCount = 0;
    /// The mana gauge; it lasts from one game to the next.
    int ManaTotalCount = 0;
    /// Whether the next volley is one of impact balls.
    bool ImpactBallState = false;
    /// The chance of a mana brick in this stage, and the losses in a row that raised it.
    float ManaBrickCreateProb = 0;
    int ManaBrickCreateStep = 0;

    /// Set by the HUD while its undo animation plays; the turn does not end meanwhile.
    bool IsUndoProcessing = false;
    /// The stage is retried for a video, and starts with the laser item.
    bool ADRetryUsing = false;

    // Starting a game. Terminate the world of the previous one first.

    /// Loads the stage's map and starts it. A missing or broken map is logged, and starts no game.
    void StartStage(int stageIndex, std::function<void()> onCompleteAction = {});
    /// The same with the map that the stage editor has for it; a development aid.
    void WebStartStage(int stageIndex, std::function<void()> onCompleteAction = {});
    void StartGameModeInfinity();
    static bool AreInfinityMapsLoaded();

    /// The three steps of a stage start, for a map that comes from elsewhere. The first counts the play.
    static void CountPlay();
    /// Resets the counters and the launch point for a stage.
    void PrepareStage(const data::StageData& stage);
    /// Starts the world on the map, and opens the HUD. A broken map is logged, and gives false.
    bool BeginStage(data::StageMapData map, const data::StageData& stage);

    /// Applies the ball that the save has selected.
    void ChangeSelectBall();
    void SetADRetryUsing(bool isOn) { ADRetryUsing = isOn; }

    // The turn

    /// Only a ready turn takes a shot.
    void OnFireShooting(Vec2 dir);
    void OnBallReturn(ObjectBall& aBall);
    void SendMessage(const framework::IMessage& message) override;
    /// Called with true to gather the balls, then with false to put the board back. It takes a volley under way.
    void UndoTurn(bool isGatherBallState);
    /// Cancels an aim that has not been fired; every popup that opens calls it.
    static void OnPopupAtInGame();

    /// Moves the first ball's marker, and the point that the balls return to.
    void SetReturnPoint(Vec2 point);
    /// Writes the label beside the first ball.
    static void ShowBallCount(int count);

    void AddExtraBall(int count) { ExtraBallCount += count; }
    void AbsorbExtraBallCount() { BallCount += std::exchange(ExtraBallCount, 0); }
    void AddSingleTurnBall(int count) { SingleTurnBallCount += count; }
    void AbsorbSingleTurnBallCount() { BallCount += SingleTurnBallCount; }
    void ReturnSingleTurnBallCount() { BallCount -= std::exchange(SingleTurnBallCount, 0); }

    // Coins and mana

    void OnBeginGetCollectCoin();
    void OnEndGetCollectCoin(int quantity);
    void OnEndGetMana(int quantity);
    void ResetCollectCoinCount() { CollectCoinCount = 0; }
    void ResetManaTotalCount() { ManaTotalCount = 0; }
    /// Empties the gauge, and arms the impact ball.
    void SetImpactBallState();

    // Directors

    static void DoScoreDirector(int addScore, Vec2 position);
    void DoCameraShake(float period);
    /// Slides the world's iron bar into its place from that side.
    void DoItemIronBlockDirector(bool isLeft);

    // The end of a game

    void OnLastChance(bool use);
    /// Reports the game, raises the player's records, and opens the result.
    void OnGameOver(bool isSuccess);

private:
    void Created() override;
    void Started() override;
    void Update(float delta) override;
    void Destroyed() override;

    void BinaryStartStage(int stageIndex, std::function<void()> onCompleteAction);
    void ResetTurns(int ballCount);
    void OnMsg_AllBallReadyOVWorldMessage(const AllBallReadyOVWorldMessage& message);
    void OnMsg_AllBlockDropStateWorldMessage(const AllBlockDropStateWorldMessage& message);
    void OnMsg_GameOverOVWorldMessage(const GameOverOVWorldMessage& message);
    void ReportStage(bool isSuccess) const;

    Routine etorBinaryStartStage(int stageIndex, std::function<void()> onCompleteAction);
    Routine etorWebStartStage(int stageIndex, std::function<void()> onCompleteAction);
    static Routine etorLoadInfinityMap();
    Routine etorItemIronBlockDirector(bool isLeft) const;
    static Routine etorGameOverOVWorldDirector();

    RoutineHandle _stageStart;
    RoutineHandle _ironBlockDirector;
    RoutineHandle _cameraShake;
    RoutineHandle _failDirector;
};

}  // namespace orvalin::board
