/*
 * Hands out the single Providers object that the engine's singletons keep.
 */
#include "services/Providers.hpp"

#include "engine/scene/Singleton.hpp"

namespace orvalin::services {

Providers& Providers::Instance() {
    return Singleton<Providers>();
}

}  // namespace orvalin::services
