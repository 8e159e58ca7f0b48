#pragma once

#include "board/Installed.hpp"
#include "data/GridCoordinate.hpp"
#include "data/tables/BlockData.hpp"
#include "engine/core/Math.hpp"
#include "framework/message/IMessage.hpp"

namespace orvalin::board {

class ObjectBrick;

/// What a brick asks of the world that holds it and of the game controller. Both stand above the bricks; the
/// controller installs this side when it is created.
class BrickBoard : public Installed<BrickBoard> {
public:
    virtual ~BrickBoard() = default;

    // The world

    virtual int TurnCount() const = 0;
    virtual bool IsEndless() const = 0;
    /// The colour group, and the hit points of the strongest objective, which the colours are scaled to.
    virtual int GroupColorDataIndex() const = 0;
    virtual int HighestBrickHP() const = 0;
    /// Hands a brick's message to the world.
    virtual void SendMessage(const framework::IMessage& message) = 0;

    /// Null for an empty cell, and for one outside the grid.
    virtual ObjectBrick* BrickAt(data::GridCoordinate cell) const = 0;
    virtual void EmptyCell(data::GridCoordinate cell) = 0;
    /// Takes a picked-up item out of the world's bricks.
    virtual void ReleaseBrick(ObjectBrick& brick) = 0;
    /// Null while the stage has none.
    virtual ObjectBrick* WarpExitBrickInst() const = 0;
    /// The effect of an item brick that a ball has reached.
    virtual void OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData) = 0;

    /// Whether a ball of this volley is back.
    virtual bool IsFirstTouchReturnBall() const = 0;
    /// A landed extra ball waits for the volley's first ball to come back.
    virtual void AddExtraBallWaitingBrick(ObjectBrick& brick) = 0;

    // The game controller

    virtual Vec2 BallReturnPoint() const = 0;
    virtual void AddExtraBall(int count) = 0;
    virtual void OnBeginGetCollectCoin() = 0;
    virtual void OnEndGetCollectCoin(int quantity) = 0;
    virtual void OnEndGetMana(int quantity) = 0;
};

}  // namespace orvalin::board
