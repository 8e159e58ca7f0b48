#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/scene/Routine.hpp"

namespace orvalin {

class SceneObject;

/// A piece of behaviour on a scene object. Override the steps that it needs; a step that throws is logged.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    SceneObject& Object() const { return *_object; }

    /// The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Whether it is switched on and its object is active in the hierarchy.
    bool IsLive() const;

    /// Runs the routine's first step at once. It ends when this stops being live, and is dropped if this is not.
    RoutineHandle StartRoutine(Routine routine);

    /// Stops what `running` refers to, and starts the routine in its place.
    void RestartRoutine(RoutineHandle& running, Routine routine);

    void StopAllRoutines();

protected:
    Component() = default;

    /// Once, when the object first becomes active; before the `Enabled` of anything that is activated along with it.
    virtual void Created() {}
    /// Whenever it becomes live.
    virtual void Enabled() {}
    /// Once, before its first frame.
    virtual void Started() {}
    /// Whenever it stops being live, also just before it is destroyed.
    virtual void Disabled() {}
    /// Only if it was created. Its children still exist.
    virtual void Destroyed() {}

    /// The frame's passes, given the step of game time. Never call the base versions: they leave the pass for good.
    virtual void Update(float /*delta*/) { _passes[kUpdate].IsWanted = false; }
    virtual void Animate(float /*delta*/) { _passes[kAnimate].IsWanted = false; }
    virtual void LateUpdate(float /*delta*/) { _passes[kLateUpdate].IsWanted = false; }

    virtual void AppPaused(bool /*isPaused*/) {}
    /// After the last frame.
    virtual void AppQuitting() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Runtime;

    enum Pass { kUpdate, kAnimate, kLateUpdate, kPassCount };

    struct Membership {
        bool IsWanted = true;
        bool IsListed = false;
    };

    void CreateIfDue();

    /// Runs `Enabled` or `Disabled` if the last one run no longer matches `IsLive`.
    void SyncLiveness();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<Membership, kPassCount> _passes;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
};

}  // namespace orvalin
