/*
 * Tests how routines, coroutines that a host component carries on frame by frame, wait, nest, stop
 * and fail. Mark writes the frame number into Marks when it starts and again when its wait is
 * over, so a test reads the order of events from one list. StartRoutine runs a routine at once up
 * to its first wait, which is why the lists checked here begin with frame 0; Frames then moves
 * time on.
 */
#include "support/EngineTest.hpp"
#include "support/Sanitizers.hpp"
#include "support/Scripted.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;

// A power of two, so sums of steps are exact in floating point and a wait of three steps ends on
// frame 3 without rounding trouble.
constexpr float kStep = 1.0f / 32;

class RoutineTest : public EngineTest {
protected:
    Routine Mark(Wait wait) {
        Marks.push_back(Time::FrameCount());
        co_await wait;
        Marks.push_back(Time::FrameCount());
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    /// Lends out the address of one of its locals.
    static Routine Lend(int** lent) {
        int local = 1;
        *lent = &local;
        co_await NextFrame();
    }

    /// Keeps `local` for as long as it runs.
    Routine Around(Routine inner, [[maybe_unused]] std::shared_ptr<int> local = {}) {
        co_await std::move(inner);
        // Negated, so that the outer routine's end can be told from the marks of the inner one.
        Marks.push_back(-Time::FrameCount());
    }

    Scripted& Host = SceneObject::Create("Host").Add<Scripted>();
    std::vector<int> Marks;
};

TEST_F(RoutineTest, AnAwaitedRoutineLosesNoFrameAtEitherEnd) {
    const RoutineHandle running = Host.StartRoutine(Around(Mark(Seconds(3 * kStep))));
    EXPECT_THAT(Marks, ElementsAre(0));
    Frames(5, kStep);
    EXPECT_THAT(Marks, ElementsAre(0, 3, -3));
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileTimeStandsStill) {
    Time::SetScale(0);
    for (const Wait wait : {Seconds(kStep), NextFixedStep(), RealSeconds(2 * kStep)}) Host.StartRoutine(Mark(wait));
    Frames(5, kStep);
    EXPECT_THAT(Marks, ElementsAre(0, 0, 0, 2));
}

TEST_F(RoutineTest, SwitchingTheHostOffEndsItsRoutinesAndFreesTheirLocals) {
    const auto local = std::make_shared<int>();
    Host.StartRoutine(Around(Mark(NextFrame()), local));
    // One count is the test's own, the other that of the parameter kept in the suspended routine.
    EXPECT_EQ(local.use_count(), 2);
    Host.Object().SetActive(false);
    EXPECT_EQ(local.use_count(), 1);

    // A host that is switched off does not even run the part before the first wait, so no second 0
    // is marked.
    EXPECT_FALSE(Host.StartRoutine(Mark(NextFrame())).IsRunning());
    Host.Object().SetActive(true);
    Frames(2);
    EXPECT_THAT(Marks, ElementsAre(0));
}

TEST_F(RoutineTest, RestartingReplacesTheEarlierRoutine) {
    RoutineHandle running;
    Host.RestartRoutine(running, Mark(NextFrame()));
    Host.RestartRoutine(running, Mark(Seconds(2 * kStep)));
    Frames(3, kStep);
    // Both starts mark frame 0; had the first routine lived on, it would have added a 1.
    EXPECT_THAT(Marks, ElementsAre(0, 0, 2));
}

TEST_F(RoutineTest, AStoppedRoutinesHandleReachesNoRoutineStartedLater) {
    const RoutineHandle stopped = Host.StartRoutine(Mark(Seconds(100)));
    stopped.Stop();
    Frames(1, kStep);

    const RoutineHandle later = Host.StartRoutine(Mark(NextFrame()));
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(later.IsRunning());
    Frames(2, kStep);
    EXPECT_THAT(Marks, ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesThatAwaitItAndNoOther) {
    // The exception passes through the co_await in Around, so the negative mark after it is never
    // written.
    Host.StartRoutine(Around(Fail()));
    Host.StartRoutine(Mark(NextFrame()));
    Frames(3);
    EXPECT_THAT(Marks, ElementsAre(0, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

// Frames are kept for reuse, which must not hide from the address sanitizer a frame used after its routine ended.
TEST_F(RoutineTest, AFrameUsedAfterItsRoutineEndedIsCaughtByTheAddressSanitizer) {
#ifndef ORVALIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "only the address sanitizer can tell";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int* lent = nullptr;
    // The routine has already run up to its wait, so the address is set by the time Stop ends it.
    Host.StartRoutine(Lend(&lent)).Stop();
    EXPECT_DEATH(static_cast<void>(*static_cast<volatile int*>(lent)), "AddressSanitizer: use-after-poison");
#endif
}

}  // namespace
}  // namespace orvalin
