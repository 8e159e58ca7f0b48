#pragma once

#include <vector>

#include "engine/scene/Routine.hpp"

namespace orvalin {

/// One started routine, with the routines that it is awaiting and what the innermost of them waits for.
class RoutineTask : public Tracked {
public:
    explicit RoutineTask(Routine routine) { Call(std::move(routine)); }
    ~RoutineTask() { Stop(); }

    bool HasEnded() const { return IsRetired(); }
    /// Makes an ended task run another routine, as a new task would.
    void Restart(Routine routine);

    /// Whether its wait is over in the given pass, which is `Frame`, `FixedStep` or `EndOfFrame`.
    bool IsDue(Wait::Kind pass) const;

    /// Runs to the next wait or to the end.
    void Resume();
    void Stop();

    void Call(Routine inner);
    void Await(Wait wait);

private:
    std::vector<Routine> _stack;
    Wait::Kind _waitsFor = Wait::Kind::Frame;
    double _dueTime = 0;
    int _waitFrame = 0;
    bool _isWaiting = false;
    bool _isExecuting = false;
};

}  // namespace orvalin
