#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/message/ClassName.hpp"

namespace orvalin::framework {

/// Polls asynchronous loads once a frame, and runs the completion of each exactly once, in the order of registration.
template <class Loader, class RequestType>
class AssetAsyncLoaderBase : public Component {
public:
    using Completion = std::function<void(const RequestType&)>;

    static Loader& Instance() {
        Loader* existing = Registered<Loader>().Get();
        return existing ? *existing : SceneSingleton<Loader>(ClassName(typeid(Loader)));
    }

    void RegistLoader(RequestType request, Completion completeAction) {
        _requests.push_back({std::move(request), std::move(completeAction)});
    }

    /// How many loads are pending.
    int AsyncCount() const { return static_cast<int>(_requests.size()); }

    /// Forgets the pending loads.
    void Init() { _requests.clear(); }

private:
    struct LoaderTask {
        RequestType Request;
        Completion CompletedAction;
    };

    void Update(float /*delta*/) override {
        for (std::size_t i = 0; i < _requests.size();) {
            if (_requests[i].Request.IsDone()) {
                Finish(i);
            } else {
                ++i;
            }
        }
    }

    /// The task leaves the list first, so its completion may fail or register another.
    void Finish(std::size_t index) {
        const LoaderTask task = std::move(_requests[index]);
        _requests.erase(_requests.begin() + static_cast<std::ptrdiff_t>(index));
        Log::Guard([&] { task.CompletedAction(task.Request); });
    }

    std::vector<LoaderTask> _requests;
};

}  // namespace orvalin::framework
