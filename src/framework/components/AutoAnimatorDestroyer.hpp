#pragma once

#include "engine/anim/Animator.hpp"
#include "framework/components/AutoDestroyer.hpp"

namespace orvalin::framework {

/// From the frame after it is enabled, removes its object as soon as the animator there is not in the awaited state.
class AutoAnimatorDestroyer final : public AutoDestroyer<AutoAnimatorDestroyer> {
public:
    explicit AutoAnimatorDestroyer(StateHash awaitedState = 0) : FullNameStringHash(awaitedState) {}

    StateHash FullNameStringHash;
    Handle<Animator> TheAnimator;

private:
    void Created() override { TheAnimator = Object().Get<Animator>(); }
    void Enabled() override { StartRoutine(etorWatch()); }

    Routine etorWatch();
};

}  // namespace orvalin::framework
