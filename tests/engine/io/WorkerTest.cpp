/*
 * Runs jobs on a background worker and checks where and in which order they and their follow-up
 * steps execute. A job returns a function, its step, which the dispatcher runs on the main thread
 * in a later frame. If the job throws, the exception surfaces there in its place. The last test
 * shows that a hung job blocks neither the frames nor the worker's destruction.
 */
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/Dispatcher.hpp"
#include "engine/io/Worker.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

/// Far beyond what a job of these tests takes; it only ends a test that would hang.
constexpr double kPatienceSeconds = 60;

/// Keeps a job waiting until it is opened. Jobs hold it by `shared_ptr`, since a hung job outlives its worker.
class Latch {
public:
    void Open() {
        const std::scoped_lock lock(_lock);
        _isOpen = true;
        _opened.notify_all();
    }

    void Wait() {
        std::unique_lock lock(_lock);
        // The predicate covers spurious wake-ups and an Open that came before the Wait, whose
        // notification would otherwise be lost.
        _opened.wait(lock, [this] { return _isOpen; });
    }

private:
    std::mutex _lock;
    std::condition_variable _opened;
    bool _isOpen = false;
};

class WorkerTest : public EngineTest {
protected:
    void Settle() {
        EXPECT_TRUE(Dispatcher::Instance().AwaitAnswers(kPatienceSeconds));
        // The answers are posted by now, but the steps they carry run in a frame.
        Frames(1);
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
};

TEST_F(WorkerTest, JobsRunInOrderOffTheMainThreadAndTheirStepsOnIt) {
    Worker worker;
    std::vector<int> worked;
    std::vector<int> stepped;
    for (int i = 0; i < 3; ++i) {
        worker.Run([this, i, &worked, &stepped] {
            // Off the main thread the number is recorded, otherwise it is left out, so a job on
            // the wrong thread shows up as a gap in the expected list.
            if (std::this_thread::get_id() != _mainThread) worked.push_back(i);
            return [this, i, &stepped] {
                if (std::this_thread::get_id() == _mainThread) stepped.push_back(i);
            };
        });
    }
    Settle();
    EXPECT_EQ(worked, (std::vector{0, 1, 2}));
    EXPECT_EQ(stepped, (std::vector{0, 1, 2}));
}

TEST_F(WorkerTest, AJobThatThrowsThrowsOnTheMainThreadInPlaceOfItsStep) {
    Worker worker;
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void.
    worker.Run([]() -> std::function<void()> { throw std::runtime_error("the folder is gone"); });
    Settle();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("the folder is gone"));
}

TEST_F(WorkerTest, AHungJobHoldsUpNeitherTheFramesNorTheWorkersEnd) {
    const auto begun = std::make_shared<Latch>();
    const auto latch = std::make_shared<Latch>();
    bool hasStepped = false;
    bool hasRunTheNext = false;
    // With no grace period the destructor must not wait for the job that hangs.
    std::optional<Worker> worker(std::in_place, /*graceSeconds=*/0);
    worker->Run([begun, latch, &hasStepped] {
        begun->Open();
        latch->Wait();
        return [&hasStepped] { hasStepped = true; };
    });
    worker->Run([&hasRunTheNext] {
        hasRunTheNext = true;
        // A null function stands for a job without a step.
        return nullptr;
    });
    // Without this wait the worker could be destroyed before the first job began, and the test
    // would pass without a hung job.
    begun->Wait();
    Frames(100);
    EXPECT_FALSE(Dispatcher::Instance().AwaitAnswers(0));

    worker.reset();
    latch->Open();
    // Waits until the released job's answer is settled, so a step that was wrongly posted would
    // get its frame and be noticed.
    Settle();
    EXPECT_FALSE(hasStepped);
    EXPECT_FALSE(hasRunTheNext);
}

}  // namespace
}  // namespace orvalin
