#pragma once

#include "data/GridCoordinate.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin::board {

class ObjectBall;

/// What a brick does to a ball that reaches it.
enum class ReflectType { PassThrough, Reflect, Fan, Warp };

/// A brick as a ball meets it. The bricks stand above the balls and implement this, so that a ball can reach one
/// without knowing it.
class BallTarget : public Component {
public:
    /// Whether balls pass through it rather than rebound.
    virtual bool IsItem() const = 0;
    /// Whether it is steel, or behind a shield that is closed this turn.
    virtual bool IsInvulnerable() const = 0;
    virtual data::GridCoordinate Cell() const = 0;
    virtual ReflectType OnTriggerBall(const ObjectBall& aBall) = 0;
};

}  // namespace orvalin::board
