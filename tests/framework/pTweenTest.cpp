/*
 * Records the values that tweens report, frame by frame, and compares them with a written-out
 * string. Play starts a routine on a fresh host and advances the clock; Step and Done append to
 * the same text, so the order and the frame of the calls can be read off it.
 */
#include "framework/tween/pTween.hpp"
#include "support/EngineTest.hpp"
#include "support/Scripted.hpp"

namespace orvalin::framework {
namespace {

class pTweenTest : public EngineTest {
protected:
    /// Plays frames of a quarter of a second, and lists the calls with a bar between frames.
    std::string Play(Routine routine, int frames, float timeScale = 8) {
        // A 32nd of a second times the usual scale of 8 is 0.25, which binary floats hold exactly,
        // so the expected texts need no rounding.
        constexpr float kStep = 1.0f / 32;
        Time::SetScale(timeScale);
        Frames(1, kStep);
        Calls.clear();
        auto& host = SceneObject::Create("Host").Add<Scripted>();
        // Starting runs the routine up to its first wait, which is why some lists have a value
        // before the first bar.
        host.StartRoutine(std::move(routine));
        for (int i = 0; i < frames; ++i) {
            Calls += '|';
            Frames(1, kStep);
        }
        host.Object().DestroyNow();
        return Calls;
    }

    static pTween::Condition TrueFor(int tests) {
        return [tests]() mutable { return tests-- > 0; };
    }

    std::string Calls;
    const pTween::Callback Step = [this](float value) { Calls += fmt::format("{}", value); };
    const pTween::Callback Done = [this](float value) { Calls += fmt::format("done {}", value); };
};

TEST_F(pTweenTest, ATweenReportsEachFrameAndCompletesOneLater) {
    EXPECT_EQ(Play(pTween::To(1, 0, 10, Step, Done), 6), "0|2.5|5|7.5|10|done 10|");
    EXPECT_EQ(Play(pTween::To(0.375f, 3, Step), 4), "0|2|3|3|");
    EXPECT_EQ(Play(pTween::To(0, Step, Done), 2), "0|done 1|");
    EXPECT_EQ(Play(pTween::To(1, 4, 8, Step, Done), 2, 0), "4|4|4");
    EXPECT_EQ(Play(pTween::RealtimeTo(0.0625f, 4, 8, Step, Done), 3, 0), "4|6|8|done 8");
}

TEST_F(pTweenTest, ADelayHandsItsOvershootOn) {
    // Frames of 0.25 overshoot the delay by 0.5 - 0.375 = 0.125 seconds, so the tween starts at
    // 0.125 / 0.5 * 4 = 1, not at 0.
    EXPECT_EQ(Play(pTween::DelayTo(0.375f, 0.5f, 0, 4, Step, Done), 6), "|||1|3|4|done 4");
    EXPECT_EQ(Play(pTween::DelayTo(0.334f, 0, 0, 0, Step, Done), 4), "|||0|done 0");
    EXPECT_EQ(Play(pTween::DelayWhile(0.375f, TrueFor(1), Step, Done), 4), "|||0.125|done 0.375");
    EXPECT_EQ(Play(pTween::DelayWhile(0, TrueFor(0), Step, Done), 1), "|done 0");
}

TEST_F(pTweenTest, AWaitCountsFromAfterItsStartingFrame) {
    EXPECT_EQ(Play(pTween::While(TrueFor(0), Step, Done), 1), "done 0|");
    EXPECT_EQ(Play(pTween::While(TrueFor(3), Step, Done), 4), "0|0.25|0.5|done 0.75|");
    EXPECT_EQ(Play(pTween::While(TrueFor(1)), 2), "||");
}

TEST_F(pTweenTest, AStatefulTweenEndsWhenItIsTold) {
    const auto state = std::make_shared<pTween::StatefulVar>();
    const auto finishHalfway = [&](float value) {
        Step(value);
        state->IsFinish = value >= 2;
    };
    EXPECT_EQ(Play(pTween::ToStateful(1, 0, 4, finishHalfway, Done, state), 4), "0|1|2|done 4|");
    // IsFinish is still true from the play before, so this one completes at once, with the end
    // value 4.
    EXPECT_EQ(Play(pTween::ToStateful(1, 0, 4, Step, Done, state), 1), "done 4|");
}

}  // namespace
}  // namespace orvalin::framework
