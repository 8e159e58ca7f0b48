// How a ball finds its next contact.

#include "board/BoardMotion.hpp"
#include "board/balls/BallBoard.hpp"
#include "board/balls/BallTarget.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/balls/Rebound.hpp"
#include "data/constant/Board.hpp"
#include "engine/core/Log.hpp"
#include "framework/random/Selector.hpp"

namespace orvalin::board {
namespace {

/// A contact no farther away than this is where the ball already is.
constexpr float kTouching = 1e-5f;
/// A direction with less than this part toward a surface runs along it.
constexpr float kGrazing = 1e-4f;
/// In degrees: enough to shake a ball out of a loop.
constexpr float kLoopJitter = 3;
constexpr std::size_t kLikelyHitCount = 2;

bool IsSolid(const Collider& collider) {
    const auto* brick = collider.Object().Get<BallTarget>();
    return !brick || !brick->IsItem();
}

}  // namespace

void ObjectBall::CastBricks(bool needStuckCalc) {
    if (Direction == Vec2(0, 0)) Direction = kUp;

    const auto isAhead = [&](const CastHit& hit) { return !IsBehind(hit, needStuckCalc); };
    // Each further hit costs another exact test, and the contact is nearly always among the first.
    std::span<const CastHit> hits = Cast(kLikelyHitCount);
    if (std::none_of(hits.begin(), hits.end(), isAhead)) hits = Cast(kCastHitCount);
    const auto ahead = std::find_if(hits.begin(), hits.end(), isAhead);
    if (ahead == hits.end()) {
        Log::Error("A ball at ({}, {}) found no contact\n'-1 == foundHitIndex'", _position.x, _position.y);
        return hits.empty() ? actEnterGatherState() : HeadFor(hits.front());
    }

    if (needStuckCalc || !IsCorner(*ahead)) return HeadFor(*ahead);
    Direction = LeaveCorner(Direction, _lastHitNormal, ahead->Normal);
    CastBricks(true);
}

std::span<const CastHit> ObjectBall::Cast(std::size_t maxHitCount) {
    const std::span<CastHit> hits = std::span(_castHitCache).first(maxHitCount);
    return hits.first(CircleCast(_position, Radius, Direction, kCastDistance, Constant::CastBrickLayerMask, hits));
}

bool ObjectBall::IsBehind(const CastHit& hit, bool needStuckCalc) const {
    if (hit.TheCollider == _lastHitCollider) return true;
    if (hit.Distance > kTouching) return false;
    if (needStuckCalc && Dot(Direction, hit.Normal) > -kGrazing) return true;
    // Otherwise a ball between two items would enter them by turns, and never move on. A rebound lets it in again.
    return std::find(_enteredItems.begin(), _enteredItems.end(), hit.TheCollider) != _enteredItems.end();
}

bool ObjectBall::IsCorner(const CastHit& hit) const {
    return _hasBounced && hit.Distance <= kTouching && IsSolid(*hit.TheCollider);
}

void ObjectBall::HeadFor(const CastHit& hit) {
    _lastHitCollider = hit.TheCollider;
    _lastHitNormal = hit.Normal;
    MoveTargetPoint = hit.Centroid;
    RotateVelocity = hit.Normal.x > 0 ? -Constant::ReflectRotateVelocity : Constant::ReflectRotateVelocity;
    ReflectDir = ReboundFrom(hit);
}

Vec2 ObjectBall::ReboundFrom(const CastHit& hit) const {
    if (MayBeLooping()) {
        return StrayRebound(Direction, hit.Normal, framework::Selector::RandomRange(-kLoopJitter, kLoopJitter));
    }
    const bool isWall = hit.TheCollider->Object().Layer == Constant::LayerSideUpBound;
    if (isWall || TheBallData.TheBallReflectType != data::BallReflectType::Random)
        return Rebound(Direction, hit.Normal);

    const float angle = BallBoard::Instance().ReflectRandomAngle();
    return StrayRebound(Direction, hit.Normal, angle);
}

}  // namespace orvalin::board
