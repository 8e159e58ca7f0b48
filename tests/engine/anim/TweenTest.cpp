/*
 * Checks the easing curves at their ends and quarter points, then tweens and delayed calls as
 * frames pass: when they run, in what order, and what ends them early.
 */
#include "engine/anim/Tween.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;
using TweenTest = EngineTest;

constexpr float kStep = 1.0f / 32;

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownValues) {
    struct Case {
        Ease Curve;
        float AtQuarter;
        float AtThreeQuarters;
    };
    // InBack dips below 0 and OutBack passes 1, so eased values aren't confined to that range;
    // Step is still 0 at three quarters and jumps later.
    const std::vector<Case> cases{
        {Ease::Linear, 0.25f, 0.75f},      {Ease::InQuad, 0.0625f, 0.5625f},      {Ease::OutQuad, 0.4375f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.875f}, {Ease::OutCubic, 0.5781f, 0.9844f},    {Ease::InOutSine, 0.1464f, 0.8536f},
        {Ease::OutCirc, 0.6614f, 0.9682f}, {Ease::OutExpo, 0.8232f, 0.9945f},     {Ease::InBack, -0.0641f, 0.1826f},
        {Ease::OutBack, 0.8174f, 1.0641f}, {Ease::InOutBounce, 0.1172f, 0.8828f}, {Ease::Step, 0, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Curve));
        EXPECT_NEAR(Eased(test.Curve, 0), 0, 1e-6);
        EXPECT_NEAR(Eased(test.Curve, 0.25f), test.AtQuarter, 1e-4);
        EXPECT_NEAR(Eased(test.Curve, 0.75f), test.AtThreeQuarters, 1e-4);
        EXPECT_NEAR(Eased(test.Curve, 1), 1, 1e-6);
    }
}

TEST_F(TweenTest, EndsOnItsExactValueAndThenCompletes) {
    std::vector<float> values;
    // The duration ends between frames 3 and 4. Frame 1 gives 16 × (1/3.5)² = 1.306; frame 4 is
    // clamped to exactly 16 and completes, and the last two frames add nothing.
    Tween::Value(0, 16, 3.5f * kStep, [&](float value) { values.push_back(value); }).With(Ease::InQuad).OnComplete([&] {
        values.push_back(-1);
    });
    Frames(6, kStep);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-3f), {1.306f, 5.224f, 11.755f, 16.0f, -1.0f}));
}

TEST_F(TweenTest, OnlyRealTimeAndNextFrameCallsRunWhileTimeStandsStill) {
    std::vector<std::string> calls;
    Time::SetScale(0);
    DelayedCall(kStep, [&] { calls.emplace_back("game"); });
    DelayedCall(3 * kStep, [&] { calls.emplace_back("real"); }).Unscaled();
    // The inner call is made while the first frame runs its calls, so it has to wait for the
    // second, even with the time scale at zero.
    CallNextFrame([&] { CallNextFrame([&] { calls.emplace_back("second frame"); }); });
    Frames(1, kStep);
    EXPECT_THAT(calls, ElementsAre());
    Frames(5, kStep);
    EXPECT_THAT(calls, ElementsAre("second frame", "real"));
}

TEST_F(TweenTest, EndsSilentlyWhenCancelledOrBereftAndAFailureStopsNoOther) {
    SceneObject& owner = SceneObject::Create("Owner");
    DelayedCall(0, [] { FAIL(); }).BoundTo(owner);
    DelayedCall(0, [] { FAIL(); }).Cancel();
    DelayedCall(0, [] { throw std::runtime_error("broken"); });
    bool wasCalled = false;
    const Handle<Tween> last = DelayedCall(0, [&] { wasCalled = true; });
    // The owner goes before any frame has run, so its bound call is dropped unseen. The throwing
    // call is logged and the one after it still runs.
    owner.DestroyNow();
    Frames(2);
    EXPECT_TRUE(wasCalled);
    EXPECT_FALSE(last);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace orvalin
