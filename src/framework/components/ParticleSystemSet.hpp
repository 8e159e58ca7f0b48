#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.hpp"

namespace orvalin::framework {

/// An effect of several systems: the one that plays them all, and each by itself.
struct ParticleSystemSet {
    Handle<ParticleSystem> Root;
    std::vector<Handle<ParticleSystem>> Particles;
};

}  // namespace orvalin::framework
