/*
 * Hands the installed source over to the runtime's singleton store, and looks it up there for
 * readers.
 */
#include "framework/text/LocalizationSource.hpp"

#include "engine/scene/Singleton.hpp"

namespace orvalin::framework {

void LocalizationSource::Install(std::unique_ptr<LocalizationSource> source) {
    SingletonStore::Current().Adopt(std::move(source));
}

const LocalizationSource* LocalizationSource::Current() {
    return FindSingleton<LocalizationSource>();
}

}  // namespace orvalin::framework
