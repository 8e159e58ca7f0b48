/*
 * Implements the BallBoard interface without any data of its own, so balls can be written against
 * that interface and need not know GameManager.
 */
#pragma once

#include "board/balls/BallBoard.hpp"

namespace orvalin::board {

/// Hands what the balls ask on to the game controller and its world.
class GameForBalls final : public BallBoard {
public:
    bool ImpactBallState() const override;
    float ReflectRandomAngle() const override;
    int BallReturnCount() const override;
    Vec2 BallStartPoint() const override;
    Vec2 BallReturnPoint() const override;
    void SetReturnPoint(Vec2 point) override;
    void OnBallReturn(ObjectBall& aBall) override;

    BallTarget* BrickAt(data::GridCoordinate cell) const override;
    BallTarget* WarpExitBrickInst() const override;
    // Builds a new list for each call, with the world's coordinates converted to the type that the
    // balls use.
    std::vector<data::GridCoordinate> GetNearBrickGrid(int originX, int originY, int beginDepth,
                                                       bool needInfinityDepth) const override;
};

}  // namespace orvalin::board
