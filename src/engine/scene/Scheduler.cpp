/*
 * Keeps live components in one list for each pass and running routines in a list of tasks, and
 * steps through them when called. Enlist fills the component lists; the runs drop members that
 * have gone or no longer take part. A step may add to the list being walked, so the loops that
 * call out go by index.
 */
#include "engine/scene/Scheduler.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {

Scheduler& Scheduler::Instance() {
    return Singleton<Scheduler>();
}

void Scheduler::Enlist(Component& component) {
    // A component enlisted twice before its start stands here twice; RunStarts skips the second
    // entry, as it has started by then.
    if (!component._isStarted) _starting.emplace_back(component);
    for (std::size_t pass = 0; pass < _passes.size(); ++pass) {
        Component::Membership& membership = component._passes[pass];
        if (!membership.IsWanted || membership.IsListed) continue;
        membership.IsListed = true;
        _passes[pass].emplace_back(component);
    }
}

RoutineTask& Scheduler::Adopt(Routine routine) {
    if (_spareTasks.empty()) return *_tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
    RoutineTask& task = *_tasks.emplace_back(std::move(_spareTasks.back()));
    _spareTasks.pop_back();
    task.Restart(std::move(routine));
    return task;
}

void Scheduler::RunStarts() {
    // By index: a start may bring more components to life.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component || !component->_isRunning || component->_isStarted) continue;
        // Set before the call, so a start that fails is not tried again.
        component->_isStarted = true;
        Log::Guard([component] { component->Started(); });
    }
    _starting.clear();
}

void Scheduler::RunPass(Component::Pass pass, void (Component::*step)(float), float delta) {
    std::vector<Handle<Component>>& members = _passes[pass];
    const std::size_t count = members.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = members[i].Get();
        if (!component) continue;
        if (!component->_isRunning || !component->_passes[pass].IsWanted) {
            component->_passes[pass].IsListed = false;
            continue;
        }
        members[kept++] = members[i];
        if (component->_isStarted) Log::Guard([&] { (component->*step)(delta); });
    }
    // With A, B and C listed, B switched off and D joining during the pass, C has moved to place
    // 1, kept is 2 and count is 3. Only place 2 is erased, and D slides down behind C.
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept),
                  members.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::RunRoutines(Wait::Kind pass) {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->IsDue(pass)) _tasks[i]->Resume();
    }
    std::size_t kept = 0;
    for (std::unique_ptr<RoutineTask>& task : _tasks) {
        if (task->HasEnded()) {
            _spareTasks.push_back(std::move(task));
        } else if (&task != &_tasks[kept++]) {
            _tasks[kept - 1] = std::move(task);
        }
    }
    _tasks.resize(kept);
}

void Scheduler::StopRoutines() {
    while (!_tasks.empty()) {
        // Taken off the list before it is destroyed, so code run by its destruction finds the list
        // whole, and a routine added there is stopped too.
        const std::unique_ptr<RoutineTask> last = std::move(_tasks.back());
        _tasks.pop_back();
    }
}

}  // namespace orvalin
