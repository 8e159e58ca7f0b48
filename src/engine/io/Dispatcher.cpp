#include "engine/io/Dispatcher.hpp"

#include <mutex>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {

struct Dispatcher::Queue {
    std::mutex Lock;
    std::vector<std::function<void()>> Work;
};

Dispatcher& Dispatcher::Instance() {
    return Singleton<Dispatcher>();
}

Dispatcher::Dispatcher() : _queue(std::make_shared<Queue>()) {}

void Dispatcher::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_queue->Lock);
    _queue->Work.push_back(std::move(work));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_queue->Lock);
        due.swap(_queue->Work);
    }
    for (const auto& work : due) Log::Guard(work);
}

}  // namespace orvalin
