#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace orvalin {

/// A thread of its own for outside work that may take long or never end, such as a file in a folder that a network
/// keeps. Jobs run one at a time, in order. Each returns a step, which the main thread runs in a later frame. A job
/// must hold all that it needs by value, since a hung one outlives the worker.
class Worker {
public:
    using Job = std::function<std::function<void()>()>;

    /// How long destroying the worker waits for the job under way: a slow disk finishes what it was writing, and a hung
    /// one keeps the game from quitting for no longer than this.
    static constexpr double kGraceSeconds = 1;

    explicit Worker(double graceSeconds = kGraceSeconds);
    /// Drops the jobs that have not begun, and the steps that have not run. A job that outlasts the grace is left to
    /// itself.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// On the main thread. A job that throws throws on the main thread instead, in place of its step.
    void Run(Job job);

private:
    struct Shared;

    static void Serve(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> _shared;
    std::thread _thread;
    double _graceSeconds;
};

}  // namespace orvalin
