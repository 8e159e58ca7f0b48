/*
 * Flies the ball straight to a contact found in advance and reflects it there. One cast serves the
 * whole flight, so a new direction goes through SetDirection, which casts again.
 */
#include "prototypes/balls/FirstPlaySceneCircle.hpp"

#include "engine/scene/Time.hpp"
#include "framework/random/Selector.hpp"
#include "prototypes/balls/PrototypeLayers.hpp"

namespace orvalin::prototypes {

void FirstPlaySceneCircle::SetDirection(Vec2 direction) {
    _direction = Normalize(direction);
    _contact = FindContact();
}

std::optional<CastHit> FirstPlaySceneCircle::FindContact() {
    constexpr float kCastDistance = 999;
    return CircleCastNearest(Object().Position(), kRadius, _direction, kCastDistance, kObstacleMask);
}

void FirstPlaySceneCircle::Started() {
    if (_direction == Vec2{0, 0}) SetDirection(Rotate({0, 1}, framework::Selector::RandomRange(0.0f, 360.0f)));
}

void FirstPlaySceneCircle::Update(float /*delta*/) {
    const Vec2 next = Object().Position() + _direction * Speed * Time::SmoothDelta();
    // The product is the way left after this step; at zero or less the ball would reach or pass
    // the contact, so it is put exactly there. That comes first, as the next cast starts from its
    // position.
    if (_contact && Dot(_contact->Centroid - next, _direction) <= 0) {
        Object().SetPosition(_contact->Centroid);
        SetDirection(Reflect(_direction, _contact->Normal));
    } else {
        Object().SetPosition(next);
    }
}

}  // namespace orvalin::prototypes
