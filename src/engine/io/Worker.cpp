/*
 * Runs jobs one after another on a thread that the first Run starts, and posts the step that each
 * job returns to the main thread through the `Dispatcher`. The thread shares ownership of the
 * queue and flags, so they outlast a worker that had to leave it behind.
 */
#include "engine/io/Worker.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/io/Dispatcher.hpp"

namespace orvalin {
namespace {

struct Task {
    Worker::Job Job;
    Dispatcher::Answer Answer;
};

// A job's exception becomes a step that throws it again, so it surfaces on the main thread.
std::function<void()> StepOf(const Worker::Job& job) {
    try {
        return job();
    } catch (...) {
        return [failure = std::current_exception()] { std::rethrow_exception(failure); };
    }
}

}  // namespace

struct Worker::Shared {
    std::mutex Lock;
    /// Told of a new task, of the end of one, and of the stop.
    std::condition_variable Changed;
    std::deque<Task> Tasks;
    bool IsBusy = false;
    bool IsStopping = false;
};

Worker::Worker(double graceSeconds) : _shared(std::make_shared<Shared>()), _graceSeconds(graceSeconds) {}

Worker::~Worker() {
    if (!_thread.joinable()) return;
    // Declared before the lock, so the dropped jobs and their answers are destroyed after it is
    // released.
    std::deque<Task> dropped;
    std::unique_lock lock(_shared->Lock);
    _shared->IsStopping = true;
    dropped.swap(_shared->Tasks);
    _shared->Changed.notify_all();
    const bool isIdle = _shared->Changed.wait_for(lock, std::chrono::duration<double>(_graceSeconds),
                                                  [this] { return !_shared->IsBusy; });
    lock.unlock();
    if (isIdle) {
        _thread.join();
    } else {
        Log::Warning("Outside work has not ended after {} s, and is left behind", _graceSeconds);
        _thread.detach();
    }
}

void Worker::Run(Job job) {
    // The answer is owed from here on, before the thread has taken the task, so `AwaitAnswers`
    // counts waiting jobs too.
    Task task{std::move(job), Dispatcher::Instance().Expect()};
    if (!_thread.joinable()) _thread = std::thread(Serve, _shared);
    const std::scoped_lock lock(_shared->Lock);
    _shared->Tasks.push_back(std::move(task));
    _shared->Changed.notify_all();
}

void Worker::Serve(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->Lock);
    for (;;) {
        shared->Changed.wait(lock, [&] { return shared->IsStopping || !shared->Tasks.empty(); });
        // The wait ends with no tasks only when stopping.
        if (shared->Tasks.empty()) return;
        {
            // Destroyed before the lock is taken again: the job may hold what takes locks of its own.
            Task task = std::move(shared->Tasks.front());
            shared->Tasks.pop_front();
            shared->IsBusy = true;
            lock.unlock();
            // Read on the main thread alone, where it is written.
            task.Answer.Post([shared, step = StepOf(task.Job)] {
                // Skips the step if the worker was destroyed between the post and its turn.
                if (step && !shared->IsStopping) step();
            });
        }
        lock.lock();
        // Falls only after the task is destroyed, so the destructor's wait covers that as well.
        shared->IsBusy = false;
        shared->Changed.notify_all();
    }
}

}  // namespace orvalin
