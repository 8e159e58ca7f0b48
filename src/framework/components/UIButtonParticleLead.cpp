/*
 * Moves the first particle system along the outline of a stored rectangle. `_rectState` is the
 * present edge and `_totalDist` the distance already covered on it; together they fix the position
 * that `PlaceEmitter` sets. Enabling returns both to the top left corner and starts emission after
 * a delay, while disabling cancels that start.
 */
#include "framework/components/UIButtonParticleLead.hpp"

#include "engine/scene/Time.hpp"

namespace orvalin::framework {
namespace {

constexpr int kEdgeCount = 4;
/// Lets the button's window open first.
constexpr float kStartDelay = 0.5f;

}  // namespace

void UIButtonParticleLead::Created() {
    _calcRect = TargetRTTrans->WorldRect();
    PlaceEmitter();
}

void UIButtonParticleLead::Enabled() {
    _totalDist = 0;
    _rectState = 0;
    PlaceEmitter();
    _delayedStart = DelayedCall(kStartDelay, [this] { SetEmitting(true); });
}

void UIButtonParticleLead::Disabled() {
    if (_delayedStart) _delayedStart->Cancel();
    SetEmitting(false);
}

void UIButtonParticleLead::Update(float /*delta*/) {
    const float perimeter = 2 * (_calcRect.Size().x + _calcRect.Size().y);
    // With a perimeter of zero, `fmod` would give NaN, and `_totalDist` would keep it.
    if (perimeter <= 0) return;

    _totalDist += std::fmod(std::max(Velocity * Time::SmoothDelta(), 0.0f), perimeter);
    // Carries the surplus over to the next edge. On a 100 by 40 rectangle, 90 plus a step of 20 on
    // edge 0 becomes 10 on edge 1, just below the top right corner.
    while (_totalDist >= EdgeLength()) {
        _totalDist -= EdgeLength();
        _rectState = (_rectState + 1) % kEdgeCount;
    }
    PlaceEmitter();
}

void UIButtonParticleLead::SetEmitting(bool isEmitting) const {
    for (const Handle<ParticleSystem>& system : TargetParticles) {
        if (system) system->IsEmitting = isEmitting;
    }
    if (!TargetParticles.empty() && TargetParticles.front()) TargetParticles.front()->Object().SetActive(isEmitting);
}

void UIButtonParticleLead::PlaceEmitter() const {
    if (TargetParticles.empty()) return;
    const Vec2 start = Corner(_rectState);
    const Vec2 heading = Normalize(Corner((_rectState + 1) % kEdgeCount) - start);
    TargetParticles.front()->Object().SetPosition(start + heading * _totalDist);
}

Vec2 UIButtonParticleLead::Corner(int edge) const {
    const bool isRight = edge == 1 || edge == 2;
    const bool isTop = edge < 2;
    return {isRight ? _calcRect.Max.x : _calcRect.Min.x, isTop ? _calcRect.Max.y : _calcRect.Min.y};
}

float UIButtonParticleLead::EdgeLength() const {
    return _rectState % 2 == 0 ? _calcRect.Size().x : _calcRect.Size().y;
}

}  // namespace orvalin::framework
