#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTarget.hpp"
#include "engine/scene/Component.hpp"

namespace orvalin {

using StateHash = std::uint32_t;

/// The hash of a state's full path, which is "Base Layer." and its name. `hash` continues that of a prefix.
constexpr StateHash HashState(std::string_view fullPath, StateHash hash = 2166136261u) {
    for (const char letter : fullPath) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return hash;
}

struct AnimatorState {
    std::string Name;
    /// The triggers that enter this state, from any other or from itself.
    std::vector<std::string> Triggers;
    AnimationClip Clip;
    /// The state that follows when the clip ends; without one the last pose holds.
    std::string Next;
    bool Loops = false;
};

/// An animator's states. It starts in the first.
using AnimatorController = std::vector<AnimatorState>;

/// Plays the clips of a controller on its object and the descendants. Switching the object on restarts it.
/// Once a clip that does not loop has ended it writes nothing more, so code may move the same objects.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);
    /// For templates: many animators share one controller.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Runs on real time, whatever the time scale.
    bool IsUnscaled = false;

    /// Enters the trigger's state at once and takes its first pose. It does nothing while the animator is not live, or
    /// when no state has that trigger. One that is set while the object is being activated outlasts the restart.
    void SetTrigger(std::string_view trigger);

    /// The full-path hash of the present state.
    StateHash CurrentState() const;
    bool IsIn(std::string_view fullPath) const { return CurrentState() == HashState(fullPath); }

    /// The time in the present state over its clip's length; it goes on past 1. An empty clip is always at 1.
    float NormalizedTime() const;

private:
    void Enabled() override;
    void Disabled() override;
    void Animate(float delta) override;

    const AnimatorState& State() const { return (*_controller)[_state]; }
    void Start();
    void BindTargets();
    void Enter(std::size_t state, double time);
    /// Writes the pose of the present time, and tells whether it got through without a change of state.
    bool Pose();

    std::shared_ptr<const AnimatorController> _controller;
    /// By state, then by track.
    std::vector<std::vector<AnimationTarget>> _targets;
    std::size_t _state = 0;
    double _time = 0;
    double _length = 0;
    unsigned _entryCount = 0;
    bool _hasStarted = false;
    bool _isSettled = false;
};

}  // namespace orvalin
