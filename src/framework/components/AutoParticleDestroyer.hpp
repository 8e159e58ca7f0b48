#pragma once

#include "engine/anim/ParticleSystem.hpp"
#include "framework/components/AutoDestroyer.hpp"

namespace orvalin::framework {

/// Removes its object a frame after the particle system there, and every one below it, has died out.
class AutoParticleDestroyer final : public AutoDestroyer<AutoParticleDestroyer> {
public:
    Handle<ParticleSystem> ThisParticleSystem;

private:
    void Created() override { ThisParticleSystem = Object().Get<ParticleSystem>(); }
    void Enabled() override { StartRoutine(etorWatch()); }

    Routine etorWatch();
};

}  // namespace orvalin::framework
