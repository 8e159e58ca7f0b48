#pragma once

#include <functional>
#include <memory>

namespace orvalin {

/// The way back to the main thread. Take a copy there and post to it from any thread; what is posted after the
/// runtime has ended is never run.
class Dispatcher {
public:
    static Dispatcher& Instance();

    Dispatcher();

    void Post(std::function<void()> work) const;

    /// Runs what has been posted so far, in order. The frame loop calls it.
    void Drain();

private:
    struct Queue;

    std::shared_ptr<Queue> _queue;
};

}  // namespace orvalin
