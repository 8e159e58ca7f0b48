/*
 * Declares the adapter that the bricks talk to through the BrickBoard interface.
 * GameManager::Created makes one and installs it with BrickBoard::Install. It keeps no state of
 * its own, unlike GameForWorld, which stores a reference to its controller. Collecting coins takes
 * two calls, one when the pickup begins and one, with the quantity, when it ends; mana has the
 * second only.
 */
#pragma once

#include "board/bricks/BrickBoard.hpp"

namespace orvalin::board {

/// Hands what the bricks ask on to the game controller and its world.
class GameForBricks final : public BrickBoard {
public:
    int TurnCount() const override;
    bool IsEndless() const override;
    int GroupColorDataIndex() const override;
    int HighestBrickHP() const override;
    void SendMessage(const framework::IMessage& message) override;

    ObjectBrick* BrickAt(data::GridCoordinate cell) const override;
    void EmptyCell(data::GridCoordinate cell) override;
    void ReleaseBrick(ObjectBrick& brick) override;
    ObjectBrick* WarpExitBrickInst() const override;
    void OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData) override;

    bool IsFirstTouchReturnBall() const override;
    void AddExtraBallWaitingBrick(ObjectBrick& brick) override;

    Vec2 BallReturnPoint() const override;
    void AddExtraBall(int count) override;
    void OnBeginGetCollectCoin() override;
    void OnEndGetCollectCoin(int quantity) override;
    void OnEndGetMana(int quantity) override;
};

}  // namespace orvalin::board
