#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.hpp"

namespace orvalin::platform {

/// Hosts the routines of the local providers, and lends them a worker thread.
class ProviderHost final : public Component {
public:
    static ProviderHost& Instance();

    /// Runs the job on another thread, as a real SDK would. The jobs run in order during the late update, while the
    /// main thread waits for them, so that the same inputs still replay the same game.
    void RunOnWorker(std::function<void()> job) { _jobs.push_back(std::move(job)); }

private:
    void LateUpdate(float delta) override;

    std::vector<std::function<void()>> _jobs;
};

}  // namespace orvalin::platform
