/*
 * Keeps the instance in the current SingletonStore and not in a static of its own. Instance looks
 * there first and falls back on Create, which drops an existing instance before the store adopts
 * the new one.
 */
#include "screens/shop/RewardItemManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::screens {

RewardItemManager& RewardItemManager::Instance() {
    return IsInstanceNull() ? Create() : *FindSingleton<RewardItemManager>();
}

bool RewardItemManager::IsInstanceNull() {
    return !FindSingleton<RewardItemManager>();
}

void RewardItemManager::DetroySingleton() {
    SingletonStore::Current().Drop<RewardItemManager>();
}

RewardItemManager& RewardItemManager::Create() {
    if (!IsInstanceNull()) {
        Log::Error("Already if(null != _instance)");
        DetroySingleton();
    }
    // The constructor is private, which rules out std::make_unique here.
    return SingletonStore::Current().Adopt(std::unique_ptr<RewardItemManager>(new RewardItemManager));
}

}  // namespace orvalin::screens
