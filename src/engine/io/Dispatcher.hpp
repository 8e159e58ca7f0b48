#pragma once

#include <functional>
#include <memory>

namespace orvalin {

/// The way back to the main thread. Take a copy there and post to it from any thread; what is posted after the
/// runtime has ended is never run.
class Dispatcher {
public:
    class Answer;

    static Dispatcher& Instance();

    Dispatcher();

    void Post(std::function<void()> work) const;

    /// Notes that another thread owes the main thread some work, so that a virtual clock can wait for it.
    Answer Expect() const;
    /// Waits until no answer is owed, or for at most `seconds` of real time, and tells whether none is.
    bool AwaitAnswers(double seconds) const;

    /// Runs what has been posted so far, in order. The frame loop calls it.
    void Drain();

private:
    struct Queue;

    std::shared_ptr<Queue> _queue;
};

/// Work owed to the main thread. Post it once, from any thread; one that is dropped unposted is owed no more.
class Dispatcher::Answer {
public:
    Answer(Answer&& other) noexcept = default;
    Answer& operator=(Answer&& other) noexcept;
    ~Answer();

    void Post(std::function<void()> work);

private:
    friend class Dispatcher;

    explicit Answer(std::shared_ptr<Queue> queue) : _queue(std::move(queue)) {}
    /// Posts the work, if there is any, and owes nothing more.
    void Settle(std::function<void()> work);

    /// None once it has been posted.
    std::shared_ptr<Queue> _queue;
};

}  // namespace orvalin
