#pragma once

#include "data/save/PackedGameTurnData.hpp"
#include "data/tables/BallData.hpp"
#include "engine/core/Math.hpp"
#include "framework/message/IMessageService.hpp"

namespace orvalin::board {

/// The game controller as the world sees it: what lasts from turn to turn, and what the world asks it to do. The
/// controller stands above the world, owns it, and hands it this side. Messages go to it through `SendMessage`.
class WorldController : public framework::IMessageService {
public:
    // What lasts from turn to turn

    /// The undo snapshot, which the world writes at every ready turn.
    virtual data::PackedGameTurnData& TheGameTurnData() = 0;
    virtual int StageIndex() const = 0;
    virtual float ManaBrickCreateProb() const = 0;
    virtual const data::BallData& SelectedBallData() const = 0;
    virtual int BallCount() const = 0;
    virtual int ExtraBallCount() const = 0;
    virtual int SingleTurnBallCount() const = 0;
    /// Where the next volley is fired from.
    virtual Vec2& BallFirePoint() = 0;
    virtual Vec2 BallReturnPoint() const = 0;
    /// Whether the HUD's undo animation plays.
    virtual bool IsUndoProcessing() const = 0;
    virtual bool ADRetryUsing() const = 0;

    // What it does for the world

    virtual void SetReturnPoint(Vec2 point) = 0;
    virtual void SetADRetryUsing(bool isOn) = 0;
    virtual void AbsorbExtraBallCount() = 0;
    virtual void ReturnSingleTurnBallCount() = 0;
    /// Writes the label beside the first ball.
    virtual void ShowBallCount(int count) = 0;
    virtual void DoScoreDirector(int addScore, Vec2 position) = 0;
    virtual void DoCameraShake(float period) = 0;
    virtual void DoItemIronBlockDirector(bool isLeft) = 0;
    virtual void OnGameOver(bool isSuccess) = 0;
};

}  // namespace orvalin::board
