/*
 * Carries a pooled ball from readiness into flight. `Init` gives it its data and hides it,
 * `Shooting` sends it off toward its first contact, and `Update` then runs the step of its present
 * state. The ready state has no step, so a waiting ball stays put.
 */
#include "board/balls/ObjectBall.hpp"

#include "board/BoardMotion.hpp"
#include "board/balls/BallBoard.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/core/BehaviourTree.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {

void ObjectBall::Created() {
    // Kept because `SetAlpha` rebuilds the tint from this colour.
    BallColor = TheRenderer->Tint;
    TheRenderer->SetEnabled(false);
}

void ObjectBall::Init(float aSpeed, const data::BallData& aBallData) {
    ActivateImpactBall(false);
    TheBallData = aBallData;
    Speed = aSpeed;
    Radius = aBallData.Radius();
    actEnterReadyState();
    TheRenderer->Picture = data::DataManager::RawDataBallCollection.ViewDict[aBallData.SpritePath];
    TheRenderer->Object().SetLocalRotation(0);
}

void ObjectBall::Update(float delta) {
    // One tree serves all balls, which is why each ball passes itself to `Tick`.
    static const auto tree = BehaviourTree<ObjectBall>::OfStates<State>({
        {State::Shooting, &ObjectBall::StepShooting},
        {State::Return, &ObjectBall::StepReturn},
        {State::Gather, &ObjectBall::StepGather},
    });
    if (!IsStandingStill(delta)) tree.Tick(*this, delta);
}

void ObjectBall::actEnterReadyState() {
    // Contacts of the last flight must not survive reuse: `IsBehind` would skip a collider still
    // held here.
    _lastHitCollider = {};
    _enteredItems = {};
    _hasBounced = false;
    _contactCount = 0;
    _idleContactCount = 0;
    TheRenderer->SetEnabled(false);
    if (IsImpactBallState) ActivateImpactBall(false);
    TheState = State::Ready;
}

void ObjectBall::Shooting(Vec2 initDir) {
    Direction = Normalize(initDir);
    actEnterShootingState();
}

void ObjectBall::actEnterShootingState() {
    // The cast below starts from `_position`, so this must come first.
    _position = Object().Position();
    TheRenderer->SetEnabled(true);
    SetAlpha(1);
    TheBTShootingParam.LastEnterShootingFrameCount = Time::FrameCount();
    if (BallBoard::Instance().ImpactBallState()) IsImpactBallState = true;
    // Set before the cast, since a cast without hits enters the gather state, which this would
    // otherwise overwrite.
    TheState = State::Shooting;
    CastBricks(false);
}

void ObjectBall::ActivateImpactBall(bool isActive) {
    IsImpactBallState = isActive;
    if (isActive) return;
    BeganImpactBall = false;
    for (const auto& trail : EffImpacts) trail->Stop();
}

void ObjectBall::MoveTo(Vec2 position) {
    _position = position;
    Object().SetPosition(position);
}

void ObjectBall::SetAlpha(float alpha) {
    TheRenderer->Tint = BallColor.WithAlpha(alpha);
}

}  // namespace orvalin::board
