/*
 * Polls the particle system once a frame, first a frame after enabling, then ends through
 * `Destroy`.
 */
#include "framework/components/AutoParticleDestroyer.hpp"

namespace orvalin::framework {

Routine AutoParticleDestroyer::etorWatch() {
    do {
        co_await NextFrame();
    } while (ThisParticleSystem->IsAlive());
    co_await NextFrame();
    Destroy();
}

}  // namespace orvalin::framework
