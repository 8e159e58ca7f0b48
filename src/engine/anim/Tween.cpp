/*
 * Steps the tweens of one shared list. Value adds a tween, the chained setters configure it before
 * its first step in a later frame, and StepAll advances them and then erases the retired ones.
 */
#include "engine/anim/Tween.hpp"

#include "engine/anim/RunningTweens.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> onUpdate) {
    Tween& tween = *Singleton<RunningTweens>().All.emplace_back(std::unique_ptr<Tween>(new Tween));
    tween._from = from;
    tween._to = to;
    tween._duration = seconds;
    tween._onUpdate = std::move(onUpdate);
    tween._startFrame = Time::FrameCount();
    return tween;
}

Tween& Tween::With(Ease curve) {
    _curve = curve;
    return *this;
}

Tween& Tween::Unscaled() {
    _isUnscaled = true;
    return *this;
}

Tween& Tween::BoundTo(SceneObject& object) {
    _owner = object;
    _isBound = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

void Tween::StepAll() {
    auto& tweens = Singleton<RunningTweens>().All;
    // Callbacks may start tweens, which grows the vector. The count taken beforehand leaves those
    // for the next pass, and indexing survives the reallocation.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) Log::Guard([&] { tweens[i]->Step(); });
    std::erase_if(tweens, [](const auto& tween) { return tween->IsRetired(); });
}

void Tween::Step() {
    if (_isBound && !_owner) Cancel();
    if (IsRetired() || Time::FrameCount() == _startFrame) return;

    _elapsed += _isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    const bool isOver = _elapsed >= _duration;
    // Retiring comes before the callbacks, so a tween whose callback throws is not stepped again.
    if (isOver) Retire();
    // A duration of zero is over at once and so never reaches the division.
    if (_onUpdate) _onUpdate(isOver ? _to : Eased(_curve, _from, _to, _elapsed / _duration));
    // The owner is tested again because the update may have destroyed it.
    if (isOver && _onComplete && (!_isBound || _owner)) _onComplete();
}

Tween& DelayedCall(float seconds, std::function<void()> call) {
    return Tween::Value(0, 1, seconds, nullptr).OnComplete(std::move(call));
}

}  // namespace orvalin
