/*
 * Carries work from other threads to the one that calls Drain, through a locked queue that copies
 * of a dispatcher and its unsettled answers share. Expect raises the count of owed answers, and
 * each answer lowers it once, when it is posted, overwritten or destroyed.
 */
#include "engine/io/Dispatcher.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {

struct Dispatcher::Queue {
    std::mutex Lock;
    std::vector<std::function<void()>> Work;
    int OwedAnswers = 0;
    std::condition_variable Settled;
};

Dispatcher& Dispatcher::Instance() {
    return Singleton<Dispatcher>();
}

Dispatcher::Dispatcher() : _queue(std::make_shared<Queue>()) {}

void Dispatcher::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_queue->Lock);
    _queue->Work.push_back(std::move(work));
}

Dispatcher::Answer Dispatcher::Expect() const {
    const std::scoped_lock lock(_queue->Lock);
    ++_queue->OwedAnswers;
    return Answer(_queue);
}

bool Dispatcher::AwaitAnswers(double seconds) const {
    std::unique_lock lock(_queue->Lock);
    return _queue->Settled.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [this] { return _queue->OwedAnswers == 0; });
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_queue->Lock);
        // Taken under the lock but run without it, so that work may post in turn; what it posts
        // waits for the next Drain.
        due.swap(_queue->Work);
    }
    for (const auto& work : due) Log::Guard(work);
}

Dispatcher::Answer& Dispatcher::Answer::operator=(Answer&& other) noexcept {
    Settle(nullptr);
    _queue = std::move(other._queue);
    return *this;
}

Dispatcher::Answer::~Answer() {
    Settle(nullptr);
}

void Dispatcher::Answer::Post(std::function<void()> work) {
    Settle(std::move(work));
}

void Dispatcher::Answer::Settle(std::function<void()> work) {
    // A posted or moved-from answer has no queue, so the count can't fall twice.
    if (!_queue) return;
    {
        const std::scoped_lock lock(_queue->Lock);
        // Queued under the same lock that lowers the count, so whoever sees 0 owed finds the work
        // already there.
        if (work) _queue->Work.push_back(std::move(work));
        --_queue->OwedAnswers;
    }
    _queue->Settled.notify_all();
    _queue.reset();
}

}  // namespace orvalin
