/*
 * Runs the queued jobs in one batch per late update, on a short-lived thread that is joined before
 * the update returns.
 */
#include "platform/local/ProviderHost.hpp"

#include <thread>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"

namespace orvalin::platform {

ProviderHost& ProviderHost::Instance() {
    return SceneSingleton<ProviderHost>("ProviderHost");
}

void ProviderHost::LateUpdate(float /*delta*/) {
    if (_jobs.empty()) return;
    // Emptying the queue first lets a job queue another, which then runs in the next late update.
    const auto due = std::exchange(_jobs, {});
    std::thread([&due] {
        for (const auto& job : due) Log::Guard(job);
    }).join();
}

}  // namespace orvalin::platform
