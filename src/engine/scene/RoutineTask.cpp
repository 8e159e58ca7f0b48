/*
 * Runs nested routines as a stack, resuming the innermost until one waits or none is left. A
 * `co_await` in a running frame comes back here through `Call`, which pushes the inner routine, or
 * `Await`, which records what `IsDue` later compares.
 */
#include "engine/scene/RoutineTask.hpp"

#include "engine/scene/Time.hpp"

namespace orvalin {

bool RoutineTask::IsDue(Wait::Kind pass) const {
    if (HasEnded() || !_isWaiting) return false;
    if (pass != Wait::Kind::Frame) return _waitsFor == pass;
    // A wait made in this frame can't end in it, so even `Seconds(0)` lasts until the next.
    if (Time::FrameCount() == _waitFrame) return false;
    return _waitsFor == Wait::Kind::Frame || (_waitsFor == Wait::Kind::GameTime && Time::Now() >= _dueTime) ||
           (_waitsFor == Wait::Kind::RealTime && Time::RealNow() >= _dueTime);
}

void RoutineTask::Resume() {
    _isWaiting = false;
    _isExecuting = true;
    while (!_isWaiting && !_stack.empty() && !HasEnded()) {
        const Routine::Frame frame = _stack.back()._frame;
        frame.resume();
        if (frame.done()) _stack.pop_back();
    }
    _isExecuting = false;
    if (HasEnded() || _stack.empty()) Stop();
}

void RoutineTask::Stop() {
    Retire();
    // A running frame must not be destroyed under itself; `Resume` calls `Stop` again once it has
    // control back.
    if (_isExecuting) return;
    // Innermost first, as if each had returned.
    while (!_stack.empty()) _stack.pop_back();
}

void RoutineTask::Restart(Routine routine) {
    Stop();
    while (!_stack.empty()) _stack.pop_back();
    Renew();
    _isWaiting = false;
    _isExecuting = false;
    _waitsFor = Wait::Kind::Frame;
    Call(std::move(routine));
}

void RoutineTask::Call(Routine inner) {
    inner._frame.promise().Task = this;
    _stack.push_back(std::move(inner));
}

void RoutineTask::Await(Wait wait) {
    _isWaiting = true;
    _waitsFor = wait.Until;
    _waitFrame = Time::FrameCount();
    _dueTime = (wait.Until == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.Duration;
}

}  // namespace orvalin
