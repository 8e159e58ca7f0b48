#pragma once

#include <vector>

#include "board/Installed.hpp"
#include "data/GridCoordinate.hpp"
#include "engine/core/Math.hpp"

namespace orvalin::board {

class BallTarget;
class ObjectBall;

/// What a ball asks of the volley that it belongs to and of the board that it flies over. The game controller, which
/// holds both and stands above the balls, installs its side when it is created.
class BallBoard : public Installed<BallBoard> {
public:
    virtual ~BallBoard() = default;

    // The volley

    /// Whether the volley is one of impact balls.
    virtual bool ImpactBallState() const = 0;
    /// How far randomly reflecting balls stray in this volley, in degrees.
    virtual float ReflectRandomAngle() const = 0;
    /// The balls of this volley that are back.
    virtual int BallReturnCount() const = 0;
    virtual Vec2 BallStartPoint() const = 0;
    virtual Vec2 BallReturnPoint() const = 0;
    /// Moves the first ball's marker, and the point that the balls return to.
    virtual void SetReturnPoint(Vec2 point) = 0;
    virtual void OnBallReturn(ObjectBall& aBall) = 0;

    // The bricks

    /// Null for an empty cell, and for one outside the grid.
    virtual BallTarget* BrickAt(data::GridCoordinate cell) const = 0;
    /// Null while the stage has none.
    virtual BallTarget* WarpExitBrickInst() const = 0;
    /// Cells on screen within `beginDepth` of the origin that hold a solid brick, shuffled.
    virtual std::vector<data::GridCoordinate> GetNearBrickGrid(int originX, int originY, int beginDepth,
                                                               bool needInfinityDepth) const = 0;
};

}  // namespace orvalin::board
