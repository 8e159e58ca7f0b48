// A ball's flight from contact to contact, and what it does at each.

#include "board/BoardMotion.hpp"
#include "board/BoardSound.hpp"
#include "board/balls/BallBoard.hpp"
#include "board/balls/BallTarget.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/effects/Outline.hpp"
#include "board/effects/PooledEffects.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "framework/random/Selector.hpp"

namespace orvalin::board {
namespace {

/// For so many frames after the shot, the bottom is a wall like the others.
constexpr int kFramesBeforeReturn = 5;

/// Well beyond what an ordinary flight needs.
constexpr int kLoopContactCount = 500;
constexpr int kLoopIdleContactCount = 60;

BallBoard& Board() {
    return BallBoard::Instance();
}

}  // namespace

void ObjectBall::StepShooting(float delta) {
    if (IsImpactBallState && !BeganImpactBall) {
        for (const auto& trail : EffImpacts) trail->Play();
        BeganImpactBall = true;
    }
    SceneObject& sprite = TheRenderer->Object();
    sprite.SetLocalRotation(sprite.LocalRotation() + RotateVelocity * delta);

    const float step = Speed * delta;
    const float distance = DistanceToContact();
    if (step < distance) return MoveTo(_position + Direction * step);
    MoveTo(MoveTargetPoint);
    OnContact(step - distance);
}

float ObjectBall::DistanceToContact() const {
    // Measured along the flight, so that rounding can never carry a ball past its contact unnoticed.
    return std::max(Dot(MoveTargetPoint - _position, Direction), 0.0f);
}

bool ObjectBall::MayBeLooping() const {
    return _contactCount > kLoopContactCount || _idleContactCount > kLoopIdleContactCount;
}

void ObjectBall::OnContact(float restOfStep) {
    _hasBounced = false;
    ++_contactCount;
    ++_idleContactCount;
    // What it was heading for may have been destroyed or collected since the cast.
    if (!_lastHitCollider || !_lastHitCollider->IsLive()) return FlyOn(restOfStep);

    const SceneObject& touched = _lastHitCollider->Object();
    switch (touched.Layer) {
        case Constant::LayerSideUpBound: break;
        case Constant::LayerReturnBound:
            if (Time::FrameCount() > TheBTShootingParam.LastEnterShootingFrameCount + kFramesBeforeReturn) {
                return actEnterReturnState();
            }
            break;
        case Constant::LayerItemIronBlock: PlaySound(Constant::AudEffID_BrickIron); break;
        default:
            if (auto* brick = touched.Get<BallTarget>()) return OnBrickContact(*brick, restOfStep);
    }
    Bounce(restOfStep);
}

void ObjectBall::OnBrickContact(BallTarget& brick, float restOfStep) {
    if (!brick.IsItem() && !brick.IsInvulnerable()) _idleContactCount = 0;
    const ReflectType reflectType = brick.OnTriggerBall(*this);
    if (IsImpactBallState) StrikeNeighbours(brick.Cell());
    if (reflectType == ReflectType::Reflect) return Bounce(restOfStep);

    std::move_backward(_enteredItems.begin(), _enteredItems.end() - 1, _enteredItems.end());
    _enteredItems.front() = _lastHitCollider;
    if (reflectType == ReflectType::Warp && OnEnterWarpItem()) return;
    if (reflectType == ReflectType::Fan && !MayBeLooping()) {
        constexpr float kSpread = Constant::BrickFanUpAngleRange;
        Direction = Rotate(kUp, framework::Selector::RandomRange(-kSpread, kSpread));
        return CastBricks(false);
    }
    FlyOn(restOfStep);
}

void ObjectBall::Bounce(float restOfStep) {
    Direction = ReflectDir;
    _hasBounced = true;
    // Coming back from a rebound, it reaches the items that it still overlaps once more.
    _enteredItems = {};
    FlyOn(restOfStep);
}

void ObjectBall::FlyOn(float restOfStep) {
    CastBricks(false);
    if (TheState != State::Shooting) return;
    MoveTo(restOfStep < DistanceToContact() ? _position + Direction * restOfStep : MoveTargetPoint);
}

bool ObjectBall::OnEnterWarpItem() {
    const BallTarget* exit = Board().WarpExitBrickInst();
    if (!exit) return false;
    MoveTo(exit->Object().Position());
    // Without the slight turn, an exit in line with its entry would hold the ball for ever.
    Direction = Rotate(Direction, Constant::ReflectThresholdsAngle);
    CastBricks(false);
    return true;
}

void ObjectBall::StrikeNeighbours(data::GridCoordinate struck) const {
    const std::vector<data::GridCoordinate> neighbours = Board().GetNearBrickGrid(struck.X, struck.Y, 1, false);
    DoLightningPolyEff(struck.X, struck.Y);
    for (const data::GridCoordinate cell : neighbours) {
        if (BallTarget* brick = Board().BrickAt(cell)) brick->OnTriggerBall(*this);
        DoLightningPolyEff(cell.X, cell.Y);
    }
}

void ObjectBall::DoLightningPolyEff(int gridX, int gridY) {
    const BallTarget* brick = Board().BrickAt({gridX, gridY});
    // A brick's collider is on its own object.
    const Collider* collider = brick ? brick->Object().Get<Collider>() : nullptr;
    if (collider) ShowLightningOutline(OutlineOf(*collider));
}

}  // namespace orvalin::board
