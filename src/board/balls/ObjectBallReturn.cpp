// A ball's way back to the return point, and to its pool.

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/balls/BallBoard.hpp"
#include "board/balls/ObjectBall.hpp"
#include "data/constant/Board.hpp"
#include "engine/scene/ObjectPool.hpp"

namespace orvalin::board {

// Until a ball has been counted back, the next one down lands where it is and fixes the return
// point for the others, which fly there at their shooting speed.
void ObjectBall::actEnterReturnState() {
    BallBoard& board = BallBoard::Instance();
    if (board.BallReturnCount() > 0) return HeadHome(State::Return, Speed);

    // Only the column is the ball's own, held within the offset on either side of 0; the height
    // stays that of the start point.
    const float x = std::clamp(_position.x, -Constant::ReturnBallClampOffsetX, Constant::ReturnBallClampOffsetX);
    board.SetReturnPoint({x, board.BallStartPoint().y});
    Finish();
}

void ObjectBall::actEnterGatherState() {
    // At rest at first; StepGather builds up the speed.
    HeadHome(State::Gather, 0);
}

void ObjectBall::HeadHome(State state, float velocity) {
    MoveTargetPoint = BallBoard::Instance().BallReturnPoint();
    Direction = Normalize(MoveTargetPoint - _position);
    ReturnVelocity = velocity;
    TheState = state;
}

void ObjectBall::StepReturn(float delta) {
    const float distance = ReturnVelocity * delta;
    // The floor keeps a slowing ball from creeping to a halt short of home.
    ReturnVelocity = std::max(ReturnVelocity * Constant::PhysicReturnDamp, Constant::PhysicReturnMinSpeed);
    MoveHome(distance);
}

void ObjectBall::StepGather(float delta) {
    ReturnVelocity += Constant::BallGatherGravity * delta;
    MoveHome(ReturnVelocity * delta);
}

void ObjectBall::MoveHome(float distance) {
    const Vec2 toHome = MoveTargetPoint - _position;
    // Squared distances fade without a square root: at half the fading radius the alpha is 0.25.
    SetAlpha(Clamp01(Dot(toHome, toHome) / Constant::BallCloseReturnPointSqrDist));

    const Vec2 next = _position + Direction * distance;
    if (!HasArrived(_position, next, MoveTargetPoint)) return MoveTo(next);
    MoveTo(MoveTargetPoint);
    SetAlpha(0);
    Finish();
}

void ObjectBall::Finish() {
    actEnterReadyState();
    BallBoard::Instance().OnBallReturn(*this);
    BoardScene::Instance().ObjectBallPool->Despawn(Object());
}

}  // namespace orvalin::board
