/*
 * Two coroutines do the work: `RunTween` runs a value over a fixed duration, and `RunWait` goes on
 * for as long as a condition holds. The public functions only choose their arguments. Both may
 * first wait out a delay, then report through `callback` once a frame, and end in `Complete`.
 */
#include "framework/tween/pTween.hpp"

#include <optional>

#include "engine/core/Math.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::framework::pTween {
namespace {

struct Ramp {
    float Duration;
    float From;
    float To;

    // Clamps at both ends. `elapsed` can be negative just after a delay, and a duration of zero
    // never reaches the division.
    float At(float elapsed) const {
        if (elapsed <= 0) return From;
        return elapsed >= Duration ? To : Lerp(From, To, elapsed / Duration);
    }
};

/// What sets one kind of tween apart from the plain one.
struct Variant {
    std::optional<float> Delay;
    float (*Delta)() = Time::Delta;
    std::shared_ptr<const StatefulVar> State;

    bool IsFinished() const { return State && State->IsFinish; }
};

// With both callbacks empty, nothing is called.
void Complete(const Callback& callback, const Callback& complete, float value) {
    if (const Callback& last = complete ? complete : callback) last(value);
}

/// Leaves in `elapsed` the time that this frame's delta brings up to the delay's overshoot.
Routine WaitOut(float delay, float* elapsed) {
    float waited = 0;
    co_await NextFrame();
    // With a delay of 1 and frames of 0.4, `waited` ends at 1.2 and one more frame passes. That
    // leaves -0.2, and the caller's own addition of 0.4 makes it the overshoot, 0.2.
    while (waited < delay) {
        waited += Time::Delta();
        co_await NextFrame();
    }
    *elapsed = waited - delay - Time::Delta();
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first suspension.
Routine RunTween(Ramp ramp, Variant variant, Callback callback, Callback complete) {
    float elapsed = 0;
    if (variant.Delay) {
        co_await WaitOut(*variant.Delay, &elapsed);
    } else if (!variant.IsFinished()) {
        // Without a delay, the start value goes out in the starting frame and time counts from the
        // next. After a delay, the first report already includes the overshoot.
        if (callback) callback(ramp.From);
        co_await NextFrame();
    }
    // The pass that reaches the duration reports the end value, and `Complete` passes it on again
    // a frame later. A state that finishes early skips the remaining values, but the end value is
    // still delivered.
    while (elapsed < ramp.Duration && !variant.IsFinished()) {
        elapsed += variant.Delta();
        if (callback) callback(ramp.At(elapsed));
        co_await NextFrame();
    }
    Complete(callback, complete, ramp.To);
}

Routine RunWait(std::optional<float> delay, Condition condition, Callback callback, Callback complete) {
    // The starting frame's delta passed before the wait began.
    float elapsed = -Time::Delta();
    if (delay) co_await WaitOut(*delay, &elapsed);
    while (true) {
        // The condition is asked before each report, and the time advances even when it fails, so
        // `Complete` gets the time of that very frame. An empty condition would throw
        // `std::bad_function_call`.
        const bool holds = condition();
        elapsed += Time::Delta();
        if (!holds) break;
        if (callback) callback(elapsed);
        co_await NextFrame();
    }
    Complete(callback, complete, elapsed);
}

}  // namespace

Routine To(float duration, float startValue, float endValue, Callback callback, Callback complete) {
    return RunTween({duration, startValue, endValue}, {}, std::move(callback), std::move(complete));
}

Routine To(float duration, float endValue, Callback callback, Callback complete) {
    return To(duration, 0, endValue, std::move(callback), std::move(complete));
}

Routine To(float duration, Callback callback, Callback complete) {
    return To(duration, 0, 1, std::move(callback), std::move(complete));
}

Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback, Callback complete) {
    return RunTween({duration, startValue, endValue}, {.Delta = Time::UnscaledDelta}, std::move(callback),
                    std::move(complete));
}

Routine DelayTo(float delay, float duration, float startValue, float endValue, Callback callback, Callback complete) {
    return RunTween({duration, startValue, endValue}, {.Delay = delay}, std::move(callback), std::move(complete));
}

Routine ToStateful(float duration, float startValue, float endValue, Callback callback, Callback complete,
                   std::shared_ptr<const StatefulVar> sVar) {
    // The routine shares ownership of the state, so the flag stays valid however long the tween
    // runs. A null one makes this a plain tween.
    return RunTween({duration, startValue, endValue}, {.State = std::move(sVar)}, std::move(callback),
                    std::move(complete));
}

Routine While(Condition fnCheckCondition, Callback callback, Callback complete) {
    return RunWait(std::nullopt, std::move(fnCheckCondition), std::move(callback), std::move(complete));
}

Routine DelayWhile(float delay, Condition fnCheckCondition, Callback callback, Callback complete) {
    return RunWait(delay, std::move(fnCheckCondition), std::move(callback), std::move(complete));
}

}  // namespace orvalin::framework::pTween
