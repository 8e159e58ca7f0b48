// The items that a ball takes off the board: coins, mana and extra balls.

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/BrickBoard.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::board {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightStartScale = 2;
constexpr float kCoinEndScale = 0.7f;

/// The physics layer that no cast looks at.
constexpr int kLayerOutOfPlay = 0;
// Negative is downwards, since StepFall adds the momentum to y.
constexpr float kExtraBallStartMomentum = -0.05f;
constexpr float kExtraBallFallSpeedFactor = 2.5f;
constexpr float kFallenExtraBallScale = 0.8f;
constexpr float kAbsorbStartVelocity = 0.1f;

}  // namespace

// Takes a coin or mana item out of play at once, then flies it to its counter. The quantity is
// reported on arrival, not at the touch.
void ObjectBrick::PickUpCollectible() {
    const BoardScene& scene = BoardScene::Instance();
    const bool isCoin = TheBlockData.ItemTypeInt == Constant::BrickItemTypeCoin;
    PlaySound(isCoin ? Constant::AudEffID_UserRewardGet : Constant::AudEffID_GetMana);
    // Paired with OnEndGetCollectCoin when the coin arrives. Mana has no such opening call.
    if (isCoin) Board().OnBeginGetCollectCoin();

    // Switched off before the flight, so that the brick can't be hit again on its way.
    TheCollider->SetEnabled(false);
    IsDestroying = true;
    TheState = State::None;
    // The cell is cleared only if it still holds this brick, so that another one there isn't lost.
    if (Board().BrickAt(Cell()) == this) Board().EmptyCell(Cell());
    Board().ReleaseBrick(*this);

    const Vec2 from = Object().Position();
    SetSorting({SortingLayer::UI, kRaisedOrder});
    if (scene.EffFlyTrailPool) _flyTrail = scene.EffFlyTrailPool->Spawn(from, Object());

    const Vec2 target =
        isCoin ? scene.CollectCoinTargetTransform->Position() : BoardScreens::Instance().ManaGaugePosition();
    const float endScale = isCoin ? kCoinEndScale : 1;
    // The values are captured by copy because the tween runs after this method has returned.
    // Halfway along, a coin's scale is 1.35 and a mana item's 1.5.
    const auto fly = [this, from, target, endScale](float t) {
        Object().SetPosition(Slerp(from, target, t)).SetLocalScale(Lerp(kFlightStartScale, endScale, t));
    };
    const auto arrive = [this, isCoin] {
        isCoin ? Board().OnEndGetCollectCoin(1) : Board().OnEndGetMana(1);
        Object().Destroy();
    };
    // The board has let go of the brick by now, so it is arrive that destroys the object.
    Tween::Value(0, 1, kFlightSeconds, fly).With(Ease::InOutSine).BoundTo(Object()).OnComplete(arrive);
}

// Registered is asked before Instance, as the scene may already be gone when the brick is torn
// down.
void ObjectBrick::Destroyed() {
    // The trail is the pool's, and must not go down with the brick.
    if (_flyTrail && Registered<BoardScene>()) BoardScene::Instance().EffFlyTrailPool->Despawn(*_flyTrail);
}

// The balls are credited immediately; the fall and the absorption that follow are for show and add
// none.
void ObjectBrick::PickUpExtraBall() {
    const int ballCount = ExtraBallsOf(TheBlockData);
    Board().AddExtraBall(ballCount);
    PlaySound(Constant::AudEffID_ItemBallPlus);
    ShowExtraBallText(ballCount, Object().Position());
    IsDestroying = true;
    Board().ReleaseBrick(*this);
    actEnterExtraBallState();
}

// Falls straight down to the height of the return point; x stays as it is.
void ObjectBrick::actEnterExtraBallState() {
    Object().Layer = kLayerOutOfPlay;
    _fall = {.TargetYOffset = Board().BallReturnPoint().y, .Monmentum = kExtraBallStartMomentum};
    TheState = State::ExtraBall;
}

void ObjectBrick::StepExtraBall(float delta) {
    Body().Object().SetLocalScale(kFallenExtraBallScale);
    TheTexts.at(0)->Object().SetLocalScale(kFallenExtraBallScale);
    if (StepFall(delta, kExtraBallFallSpeedFactor) != FallEvent::Settled) return;

    // Once a first ball has returned, the brick goes on to be absorbed. Until then it joins the
    // board's waiting list and stands idle in State::None.
    if (Board().IsFirstTouchReturnBall()) return actEnterAbsorbExtraBallState();
    Board().AddExtraBallWaitingBrick(*this);
    TheState = State::None;
}

// The return point is copied here, so a later change to it doesn't bend the path.
void ObjectBrick::actEnterAbsorbExtraBallState() {
    Object().Layer = kLayerOutOfPlay;
    TheBTAbsorbExtraBallParam = {.ReturnVelocity = kAbsorbStartVelocity, .MoveTargetPoint = Board().BallReturnPoint()};
    TheState = State::AbsorbExtraBall;
}

void ObjectBrick::StepAbsorbExtraBall(float delta) {
    BTAbsorbExtraBallParam& absorb = TheBTAbsorbExtraBallParam;
    absorb.ReturnVelocity += Constant::BallGatherGravity * delta;
    const Vec2 position = Object().Position();
    // ReturnVelocity is in units per second and grows each step. HasArrived gets both positions,
    // so that a step beyond the target can count as an arrival.
    const Vec2 next = position + Normalize(absorb.MoveTargetPoint - position) * absorb.ReturnVelocity * delta;
    if (!HasArrived(position, next, absorb.MoveTargetPoint)) {
        Object().SetPosition(next);
        return;
    }
    Object().SetPosition(absorb.MoveTargetPoint).Destroy();
    TheState = State::None;
    BoardScene::Instance().BallOverlayCountTextAnim->SetTrigger("Pop");
}

}  // namespace orvalin::board
