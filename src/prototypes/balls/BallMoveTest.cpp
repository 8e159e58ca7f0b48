/*
 * Each frame it casts ahead, remembers the collider that the ball will meet, moves the ball, and
 * turns it once it has sunk into the plane of that contact. A hit on the remembered collider
 * changes nothing, so the contact and its reflected direction stay as first found until the
 * bounce.
 */
#include "prototypes/balls/BallMoveTest.hpp"

#include "engine/render/LineRenderer.hpp"
#include "prototypes/balls/PrototypeLayers.hpp"

namespace orvalin::prototypes {
namespace {

constexpr float kRadius = 0.875f;
constexpr float kCastDistance = 20;

}  // namespace

void BallMoveTest::Update(float delta) {
    Vec2 position = Object().Position();
    const std::optional<CastHit> hit = CircleCastNearest(position, kRadius, Direction, kCastDistance, kObstacleMask);
    if (hit && hit->TheCollider != _contact.TheCollider) {
        _contact = *hit;
        _reflectDir = Reflect(Direction, hit->Normal);
    }

    position += Direction * Speed * delta;
    // How far the ball reaches past the plane: with its centre 0.8 in front, 0.875 - 0.8 = 0.075,
    // and it is pushed out by that much.
    const float depth = kRadius - Dot(position - _contact.Point, _contact.Normal);
    if (_contact.TheCollider && depth > 0) {
        position += _contact.Normal * depth;
        Direction = _reflectDir;
        _contact = {};
    }
    Object().SetPosition(position);
    DrawRays();
}

void BallMoveTest::DrawRays() const {
    auto* rays = Object().Get<LineRenderer>();
    if (!rays) return;
    rays->Points.clear();
    if (!_contact.TheCollider) return;
    for (const Vec2 point : {Object().Position(), _contact.Centroid, _contact.Centroid + _reflectDir}) {
        rays->Points.push_back(Object().ToWorld().InversePoint(point));
    }
}

}  // namespace orvalin::prototypes
