#pragma once

#include <functional>

#include "engine/anim/Ease.hpp"
#include "engine/core/Handle.hpp"

namespace orvalin {

class SceneObject;

/// A value that moves over time, from the frame after it was started. Keep a `Handle<Tween>` to cancel it later.
class Tween : public Tracked {
public:
    /// Calls `onUpdate` once a frame, the last time with exactly `to`.
    static Tween& Value(float from, float to, float seconds, std::function<void(float)> onUpdate);

    /// The frame loop's pass.
    static void StepAll();

    Tween& With(Ease curve);
    /// Runs on real time, whatever the time scale.
    Tween& Unscaled();
    /// Ends silently when the object is destroyed.
    Tween& BoundTo(SceneObject& object);
    Tween& OnComplete(std::function<void()> onComplete);

    /// Ends it without its completion.
    void Cancel() { Retire(); }

private:
    Tween() = default;

    void Step();

    std::function<void(float)> _onUpdate;
    std::function<void()> _onComplete;
    Handle<SceneObject> _owner;
    float _from = 0;
    float _to = 1;
    float _duration = 0;
    float _elapsed = 0;
    int _startFrame = 0;
    Ease _curve = Ease::Linear;
    bool _isUnscaled = false;
    bool _isBound = false;
};

/// Calls after `seconds` of game time. The call outlives its caller, so capture handles to what may be destroyed.
Tween& DelayedCall(float seconds, std::function<void()> call);

/// Calls in the next frame, also while the time scale is 0.
inline Tween& CallNextFrame(std::function<void()> call) {
    return DelayedCall(0, std::move(call));
}

}  // namespace orvalin
