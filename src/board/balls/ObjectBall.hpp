#pragma once

#include <array>
#include <vector>

#include "data/GridCoordinate.hpp"
#include "data/tables/BallData.hpp"
#include "engine/core/Color.hpp"
#include "engine/physics/CircleCast.hpp"

namespace orvalin {
class ParticleSystem;
class SpriteRenderer;
}  // namespace orvalin

namespace orvalin::board {

class BallTarget;

/// One pooled ball of a volley. It finds its own way: a cast gives the next contact, the ball flies there, handles it,
/// and casts again. It never moves along a stretch that it has not cast, and handles at most one contact a frame.
class ObjectBall : public Component {
public:
    enum class State { Ready, Shooting, Return, Gather };

    // Set by the template

    /// On an object of its own, which spins.
    Handle<SpriteRenderer> TheRenderer;
    /// The trail of an impact ball; they must not play by themselves.
    std::vector<Handle<ParticleSystem>> EffImpacts;

    int AttackPoint = 1;
    float Radius = 0;
    float Speed = 0;
    Vec2 Direction{0, 0};
    /// The direction that it will take after the next contact.
    Vec2 ReflectDir{0, 0};
    /// Its centre at the next contact, or else the return point.
    Vec2 MoveTargetPoint{0, 0};
    float ReturnVelocity = 0;
    /// The sprite's spin, in degrees a second.
    float RotateVelocity = 0;
    State TheState = State::Ready;
    data::BallData TheBallData;
    bool IsImpactBallState = false;
    /// Whether the impact ball's trail has been started.
    bool BeganImpactBall = false;

    void Init(float aSpeed, const data::BallData& aBallData);
    /// Sets off from where its object is.
    void Shooting(Vec2 initDir);
    void ActivateImpactBall(bool isActive);

    /// Sets the state alone, without its entry steps.
    void ChangeState(State state) { TheState = state; }
    void ChangeReadyState() { actEnterReadyState(); }
    /// The volley's first ball back sets the return point; every later one rolls there.
    void ChangeReturnState() { actEnterReturnState(); }
    /// Flies straight to the return point, through everything.
    void ChangeGatherState() { actEnterGatherState(); }

    /// Finds the next contact. A ball that finds none is gathered. `needStuckCalc` is for the way out of a corner.
    void CastBricks(bool needStuckCalc);
    /// Goes on from the warp exit, and tells whether there was one.
    bool OnEnterWarpItem();
    /// Draws lightning around the brick in that cell.
    static void DoLightningPolyEff(int gridX, int gridY);

private:
    static constexpr std::size_t kCastHitCount = 16;
    /// A ball is smaller than a cell, so it overlaps four items at most.
    static constexpr std::size_t kOverlappedItemCount = 4;

    struct BTShootingParam {
        int LastEnterShootingFrameCount = 0;
    };

    void Created() override;
    void Update(float delta) override;

    void MoveTo(Vec2 position);
    void SetAlpha(float alpha);

    void actEnterReadyState();
    void actEnterShootingState();
    void StepShooting(float delta);
    void OnContact(float restOfStep);
    void OnBrickContact(BallTarget& brick, float restOfStep);
    void StrikeNeighbours(data::GridCoordinate struck) const;
    void Bounce(float restOfStep);
    void FlyOn(float restOfStep);
    float DistanceToContact() const;
    /// Whether it has been going for so long that it may be caught in a loop. It then ignores fans, and rebounds a
    /// little at random.
    bool MayBeLooping() const;

    std::span<const CastHit> Cast(std::size_t maxHitCount);
    bool IsBehind(const CastHit& hit, bool needStuckCalc) const;
    bool IsCorner(const CastHit& hit) const;
    void HeadFor(const CastHit& hit);
    Vec2 ReboundFrom(const CastHit& hit) const;

    void actEnterReturnState();
    void actEnterGatherState();
    void HeadHome(State state, float velocity);
    void StepReturn(float delta);
    void StepGather(float delta);
    void MoveHome(float distance);
    void Finish();

    Vec2 _position{0, 0};
    Color BallColor;
    BTShootingParam TheBTShootingParam;

    /// The collider of the contact that it is heading for, or has just handled, and the normal there.
    Handle<Collider> _lastHitCollider;
    Vec2 _lastHitNormal{0, 0};
    /// Whether the contact just handled was a bounce.
    bool _hasBounced = false;
    /// Since the shot, and since it last did damage.
    int _contactCount = 0;
    int _idleContactCount = 0;
    /// The items that it entered since its last rebound, the latest first.
    std::array<Handle<Collider>, kOverlappedItemCount> _enteredItems;
    std::array<CastHit, kCastHitCount> _castHitCache;
};

}  // namespace orvalin::board
