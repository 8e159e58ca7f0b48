/*
 * Posts work from other threads and checks that it runs on the main thread, in order, and while
 * the frames are running. Answers are promises of work that can be awaited until they are posted
 * or destroyed.
 */
#include <thread>

#include "engine/io/Dispatcher.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, RunsWorkFromAnotherThreadInOrderOnTheMainOne) {
    constexpr int kCount = 1000;
    int done = 0;
    std::thread worker([&done, dispatcher = Dispatcher::Instance(), main = std::this_thread::get_id()] {
        for (int i = 0; i < kCount; ++i) {
            // Adds one only when job `i` finds exactly `i` jobs counted before it, so a job that
            // comes early or runs on the wrong thread leaves the total short of 1000.
            dispatcher.Post([&done, main, i] { done += i == done && std::this_thread::get_id() == main; });
        }
    });
    Frames(100);
    worker.join();
    // The worker may have posted its last jobs after the hundred frames, so one more frame follows
    // the join.
    Frames(1);
    EXPECT_EQ(done, kCount);
}

TEST_F(DispatcherTest, AnAnswerIsAwaitedUntilItIsPostedOrDropped) {
    const Dispatcher& dispatcher = Dispatcher::Instance();
    int done = 0;
    {
        const Dispatcher::Answer dropped = dispatcher.Expect();
        Dispatcher::Answer posted = dispatcher.Expect();
        EXPECT_FALSE(dispatcher.AwaitAnswers(0));
        std::thread([answer = std::move(posted), &done]() mutable { answer.Post([&done] { ++done; }); }).join();
        // `dropped` is still alive and counts as outstanding until the scope closes. The posted
        // work has not run either, since that takes a frame.
        EXPECT_FALSE(dispatcher.AwaitAnswers(0));
        EXPECT_EQ(done, 0);
    }
    EXPECT_TRUE(dispatcher.AwaitAnswers(0));
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(DispatcherTest, WorkForARuntimeThatHasEndedNeverRuns) {
    const Dispatcher old = Dispatcher::Instance();
    Restart();
    old.Post([] { FAIL(); });
    Frames(1);
}

}  // namespace
}  // namespace orvalin
