/*
 * Runs a state machine in which each state plays one clip. Enabling the component or setting a
 * trigger goes through Start, which binds the targets once and enters the first state. Animate
 * then advances the time, writes the pose and follows Next when a clip that does not loop has
 * ended.
 */
#include "engine/anim/Animator.hpp"

#include <stdexcept>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
    if (!_controller || _controller->empty()) throw std::invalid_argument("an animator needs at least one state");
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsLive()) return;
    for (std::size_t state = 0; state < _controller->size(); ++state) {
        const std::vector<std::string>& triggers = (*_controller)[state].Triggers;
        if (std::find(triggers.begin(), triggers.end(), trigger) == triggers.end()) continue;
        // Start binds the targets that Enter's pose needs, and marks the animator as started so
        // that a later Enabled does not return it to the first state.
        Start();
        Enter(state, 0);
        return;
    }
}

StateHash Animator::CurrentState() const {
    return HashState(State().Name, HashState("Base Layer."));
}

float Animator::NormalizedTime() const {
    return _length > 0 ? static_cast<float>(_time / _length) : 1;
}

void Animator::Enabled() {
    Start();
}

void Animator::Disabled() {
    _hasStarted = false;
}

void Animator::Start() {
    // A trigger from a component that was woken before this one has started it already.
    if (std::exchange(_hasStarted, true)) return;
    // Binding only once keeps the first rest pose; a restart would otherwise take a half-animated
    // pose for it.
    if (_targets.empty()) BindTargets();
    Enter(0, 0);
}

void Animator::BindTargets() {
    for (const AnimatorState& state : *_controller) {
        std::vector<AnimationTarget>& targets = _targets.emplace_back();
        for (const AnimationTrack& track : state.Clip) targets.emplace_back(Object().Find(track.Path));
    }
}

void Animator::Enter(std::size_t state, double time) {
    _state = state;
    _time = time;
    _length = LengthOf(State().Clip);
    _isSettled = false;
    ++_entryCount;
    Pose();
}

void Animator::Animate(float delta) {
    _time += IsUnscaled ? Time::UnscaledDelta() : delta;
    // When Pose reports a change of state, the time and length already belong to the new state, so
    // the end test must not run on them.
    if (_isSettled || !Pose() || State().Loops || _time < _length) return;

    _isSettled = true;
    if (State().Next.empty()) return;
    for (std::size_t state = 0; state < _controller->size(); ++state) {
        if ((*_controller)[state].Name != State().Next) continue;
        // The overshoot carries over: a clip of 0.5 s that is left at 0.53 s starts the next one
        // at 0.03 s.
        Enter(state, _time - _length);
        return;
    }
}

bool Animator::Pose() {
    // A looping clip of 2 s is sampled at 1 s when the time is 5 s. A length of zero bypasses
    // fmod, which would yield NaN.
    const auto time = static_cast<float>(State().Loops && _length > 0 ? std::fmod(_time, _length) : _time);
    const AnimationClip& clip = State().Clip;
    const unsigned entry = _entryCount;
    // Switching an object runs its components, which may trigger this animator.
    for (std::size_t i = 0; i < clip.size() && entry == _entryCount; ++i) {
        if (!clip[i].Keys.empty()) _targets[_state][i].Set(clip[i].Property, clip[i].ValueAt(time));
    }
    return entry == _entryCount;
}

}  // namespace orvalin
