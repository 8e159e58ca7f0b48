#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Routine.hpp"

/// Tweens and waits as routines, on game time. Start one on a component: it ends silently when that is switched off.
/// Without a `complete`, the last call goes to `callback`.
namespace orvalin::framework::pTween {

using Callback = std::function<void(float)>;
using Condition = std::function<bool()>;

struct StatefulVar {
    /// Set it to end a `ToStateful` early.
    bool IsFinish = false;
};

/// Reports the start value at once and then one value a frame; it completes in the frame after the end value.
Routine To(float duration, float startValue, float endValue, Callback callback, Callback complete = {});
/// From 0.
Routine To(float duration, float endValue, Callback callback, Callback complete = {});
/// From 0 to 1.
Routine To(float duration, Callback callback, Callback complete = {});

/// Ignores the time scale.
Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback, Callback complete = {});

/// What is left over from the delay's last frame counts toward the tween.
Routine DelayTo(float delay, float duration, float startValue, float endValue, Callback callback,
                Callback complete = {});

Routine ToStateful(float duration, float startValue, float endValue, Callback callback, Callback complete,
                   std::shared_ptr<const StatefulVar> sVar);

/// Reports the elapsed time in every frame in which the condition holds, and completes, possibly at once, in the first
/// in which it does not. Both callbacks may be absent.
Routine While(Condition fnCheckCondition, Callback callback = {}, Callback complete = {});

Routine DelayWhile(float delay, Condition fnCheckCondition, Callback callback = {}, Callback complete = {});

}  // namespace orvalin::framework::pTween
