#pragma once

#include "engine/core/Math.hpp"
#include "framework/message/IMessage.hpp"

/// What the controller, the world and the bricks tell each other. A message is handled before its sending returns.
namespace orvalin::board {

class ObjectBall;
class ObjectBrick;

struct IGameManagerMessage : framework::IMessage {};
struct IObjectBrickMessage : framework::IMessage {};
struct IOVWorldMessage : framework::IMessage {};

/// The player released the aim.
struct ShootingDirGameManagerMessage : IGameManagerMessage {
    explicit ShootingDirGameManagerMessage(Vec2 direction) : Direction(direction) {}
    Vec2 Direction;
};

/// A ball is back at the bottom.
struct ReturnBallGameManagerMessage : IGameManagerMessage {
    explicit ReturnBallGameManagerMessage(ObjectBall& ball) : TheObjectBall(ball) {}
    ObjectBall& TheObjectBall;
};

/// The game destroys a brick; sent once a brick.
struct DestroyObjectBrickMessage : IObjectBrickMessage {
    explicit DestroyObjectBrickMessage(ObjectBrick& brick) : TheObjectBrick(brick) {}
    ObjectBrick& TheObjectBrick;
};

/// A brick has fallen into its place.
struct AppearanceExitStateBrickMessage : IObjectBrickMessage {
    explicit AppearanceExitStateBrickMessage(ObjectBrick& brick) : TheObjectBrick(brick) {}
    ObjectBrick& TheObjectBrick;
};

/// A turn is ready to aim.
struct AllBallReadyOVWorldMessage : IOVWorldMessage {};

/// Every brick has started its drop of one row.
struct AllBlockDropStateWorldMessage : IOVWorldMessage {};

struct GameOverOVWorldMessage : IOVWorldMessage {
    explicit GameOverOVWorldMessage(bool isSuccess) : IsSuccess(isSuccess) {}
    bool IsSuccess;
};

}  // namespace orvalin::board
