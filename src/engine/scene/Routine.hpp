#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>

#include "engine/core/Handle.hpp"

namespace orvalin {

class RoutineTask;

/// What a routine can `co_await`, besides another routine. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame };

    Kind Until = Kind::Frame;
    float Duration = 0;
};

constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Lasts at least until the next frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
/// Ignores the time scale, and lasts at least until the next frame.
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Until this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A frame-stepped routine. It does nothing until a component starts it or another routine awaits it; an awaited one
/// runs in place, without losing a frame at either end. Stopping it runs the destructors of its locals.
///
/// Write routines as functions that take their arguments by value: a lambda's captures would not outlive its call.
/// Name an argument that holds a lambda or an aggregate before the `co_await`; GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* Task = nullptr;

        /// Frames are kept for reuse, so that a routine started again and again allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        /// Logs the failure and ends the routine together with those that await it.
        void unhandled_exception() const;
        std::suspend_always await_transform(Wait wait) const;
        std::suspend_always await_transform(Routine&& inner) const;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : _task(task) {}

    bool IsRunning() const { return static_cast<bool>(_task); }

    /// Ends the routine silently. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RoutineTask> _task;
};

}  // namespace orvalin
