/*
 * Advances the game, real and fixed clocks; fixed steps catch up with game time.
 */
#include "engine/scene/Time.hpp"

#include "engine/core/Math.hpp"

namespace orvalin {

void Time::BeginFrame(float realDelta) {
    constexpr float kSmoothing = 0.2f;
    _unscaledDelta = std::min(realDelta, kMaxDelta);
    _delta = _unscaledDelta * _scale;
    _smoothDelta = _frameCount == 0 || _delta == 0 ? _delta : Lerp(_smoothDelta, _delta, kSmoothing);
    _now += _delta;
    _realNow += realDelta;
    ++_frameCount;
}

bool Time::TakeFixedStep() {
    // From equal clocks, a delta of 0.05 allows two steps and leaves 0.01 over.
    if (_fixedNow + kFixedDelta > _now) return false;
    _fixedNow += kFixedDelta;
    return true;
}

}  // namespace orvalin
