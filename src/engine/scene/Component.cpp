/*
 * Keeps a component's callbacks and routines in step with whether it is live. `SyncLiveness`
 * compares that with the last state announced, so repeated calls run nothing twice.
 */
#include "engine/scene/Component.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Scheduler.hpp"

namespace orvalin {

bool Component::IsLive() const {
    return _isEnabled && _object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    SyncLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsLive()) return {};
    RoutineTask& task = Scheduler::Instance().Adopt(std::move(routine));
    const RoutineHandle handle(task);
    std::erase_if(_routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    _routines.push_back(handle);
    // The handle is listed before the first step runs, so a step that disables the component gets
    // its own routine stopped too.
    task.Resume();
    return handle;
}

void Component::RestartRoutine(RoutineHandle& running, Routine routine) {
    running.Stop();
    running = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) {
        const RoutineHandle last = _routines.back();
        _routines.pop_back();
        last.Stop();
    }
}

void Component::CreateIfDue() {
    if (_isCreated || !_object->IsActiveInHierarchy()) return;
    // Set before the callback, so that a nested call can't run `Created` again.
    _isCreated = true;
    Log::Guard([this] { Created(); });
}

void Component::SyncLiveness() {
    const bool isLive = IsLive();
    if (!isLive) StopAllRoutines();
    // Before creation neither callback runs, though routines are stopped regardless.
    if (!_isCreated || isLive == _isRunning) return;

    _isRunning = isLive;
    if (isLive) Scheduler::Instance().Enlist(*this);
    Log::Guard([&] { isLive ? Enabled() : Disabled(); });
}

}  // namespace orvalin
