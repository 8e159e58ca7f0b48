#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/RoutineTask.hpp"

namespace orvalin {

/// Runs the components' passes and the routines. Whatever joins during a pass takes part from the next one on.
class Scheduler {
public:
    static Scheduler& Instance();

    /// Takes in a component that has just become live.
    void Enlist(Component& component);
    RoutineTask& Adopt(Routine routine);

    void RunStarts();
    void RunUpdates(float delta) { RunPass(Component::kUpdate, &Component::Update, delta); }
    void RunAnimation(float delta) { RunPass(Component::kAnimate, &Component::Animate, delta); }
    void RunLateUpdates(float delta) { RunPass(Component::kLateUpdate, &Component::LateUpdate, delta); }

    /// `pass` is `Frame`, `FixedStep` or `EndOfFrame`.
    void RunRoutines(Wait::Kind pass);
    void StopRoutines();
    std::size_t RoutineCount() const { return _tasks.size(); }

private:
    void RunPass(Component::Pass pass, void (Component::*step)(float), float delta);

    std::vector<Handle<Component>> _starting;
    std::array<std::vector<Handle<Component>>, Component::kPassCount> _passes;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    /// Ended tasks, kept to run the routines started later.
    std::vector<std::unique_ptr<RoutineTask>> _spareTasks;
};

}  // namespace orvalin
