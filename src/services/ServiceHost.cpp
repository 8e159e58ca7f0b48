/*
 * Looks up the installed host and throws when there is none, because an abstract class cannot be
 * created on demand; Install hands ownership to the singleton store.
 */
#include "services/ServiceHost.hpp"

#include <stdexcept>

#include "engine/scene/Singleton.hpp"

namespace orvalin::services {

ServiceHost& ServiceHost::Instance() {
    ServiceHost* host = FindSingleton<ServiceHost>();
    if (!host) throw std::logic_error("the services have no host");
    return *host;
}

void ServiceHost::Install(std::unique_ptr<ServiceHost> host) {
    SingletonStore::Current().Adopt(std::move(host));
}

}  // namespace orvalin::services
