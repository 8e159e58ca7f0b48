/*
 * Runs a small animator controller on one body and checks pose, state and time after a counted
 * number of frames. A trigger enters its state at once, the tracks then write values relative to
 * the body's rest pose, and a finished state either hands over to its next one or lets the body
 * go.
 */
#include "engine/anim/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"
#include "support/Scripted.hpp"

namespace orvalin {
namespace {

// A power of two, so sums of steps are exact floats and times can be compared for equality.
constexpr float kStep = 1.0f / 32;

class AnimatorTest : public EngineTest {
protected:
    /// `script` is woken before the animator. Every clip lasts four steps.
    void Build(Scripted::Script script = {}) {
        const auto ramp = [](Animated property, float from, float to) {
            return AnimationTrack{"Body", property, {{0, from}, {4 * kStep, to}}};
        };
        const AnimatorController controller{
            {"Idle"},
            {"Open",
             {"Open"},
             {ramp(Animated::Scale, 0, 1), ramp(Animated::OffsetY, -40, 0), ramp(Animated::Alpha, 0, 1)}},
            {"Close", {"Close", "Hide"}, {ramp(Animated::Active, 1, 0)}, "Spin"},
            {"Spin", {}, {ramp(Animated::Rotation, 0, 360)}, "", true}};
        SceneObject::Create("Parent").Instantiate([&](SceneObject& root) {
            root.Add<Scripted>(script);
            TheAnimator = root.Add<Animator>(controller);
            Body = root.AddChild("Body").SetLocalPosition({5, 100}).SetLocalScale(2);
            Body->Add<CanvasGroup>();
        });
    }

    Handle<Animator> TheAnimator;
    Handle<SceneObject> Body;
};

TEST(AnimationTrackTest, HoldsItsEndsAndEasesTowardEachKey) {
    // Two keys share time 3: the first ends the eased stretch, the second holds from 3 on. At 2,
    // halfway, InQuad gives 0.25, so the value is 10 + 8 × 0.25 = 12.
    const AnimationTrack track{"", Animated::Alpha, {{1, 10}, {3, 18, Ease::InQuad}, {3, 0}, {4, 2}}};
    const std::vector<Vec2> timesAndValues{{0, 10}, {2, 12}, {3, 0}, {3.5f, 1}, {9, 2}};
    for (const Vec2 sample : timesAndValues) EXPECT_FLOAT_EQ(track.ValueAt(sample.x), sample.y);
}

TEST_F(AnimatorTest, MovesThingsFromTheirRestPoseAndLetsGoAtTheEnd) {
    Build();
    TheAnimator->SetTrigger("Open");
    EXPECT_THAT(Body->LocalScale(), NearVector(0, 0));
    Frames(1, kStep);
    // The repeated trigger starts Open afresh, so the two frames after it, not all three, bring
    // the clip to its half; the unknown trigger is ignored.
    TheAnimator->SetTrigger("Open");
    TheAnimator->SetTrigger("Unknown");
    Frames(2, kStep);
    EXPECT_THAT(Body->LocalScale(), NearVector(1, 1));
    EXPECT_THAT(Body->LocalPosition(), NearVector(5, 80));
    EXPECT_FLOAT_EQ(Body->Get<CanvasGroup>()->Alpha, 0.5f);

    Frames(2, kStep);
    EXPECT_THAT(Body->LocalPosition(), NearVector(5, 100));
    Body->SetLocalPosition({0, 0});
    Frames(4, kStep);
    EXPECT_THAT(Body->LocalPosition(), NearVector(0, 0));
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Open"));
    EXPECT_FLOAT_EQ(TheAnimator->NormalizedTime(), 2);
}

TEST_F(AnimatorTest, CarriesTheOvershootIntoTheNextStateAndLoopsThere) {
    Build();
    TheAnimator->SetTrigger("Hide");
    // Three frames make 4.5 steps: Close takes 4 and Spin inherits 0.5. Five more give 5.5 steps
    // of 90 degrees, 495, which is 135 after a full turn.
    Frames(3, 1.5f * kStep);
    EXPECT_FALSE(Body->IsActive());
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Spin"));
    Frames(5, kStep);
    EXPECT_FLOAT_EQ(Body->LocalRotation(), 135);
}

TEST_F(AnimatorTest, FollowsTheTimeScaleUnlessUnscaled) {
    Build();
    Time::SetScale(0);
    TheAnimator->SetTrigger("Open");
    Frames(2, kStep);
    EXPECT_EQ(TheAnimator->NormalizedTime(), 0);
    TheAnimator->IsUnscaled = true;
    Frames(2, kStep);
    EXPECT_EQ(TheAnimator->NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, RestartsWhenSwitchedOnButKeepsATriggerOfTheSameActivation) {
    Build(Scripted::On("Created", [](Scripted& self) { self.Object().Get<Animator>()->SetTrigger("Open"); }));
    Frames(1, kStep);
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Open"));
    TheAnimator->Object().SetActive(false);
    // A trigger set while the object is switched off is forgotten at the next activation, unlike
    // one set by a callback within that activation.
    TheAnimator->SetTrigger("Close");
    TheAnimator->Object().SetActive(true);
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Idle"));

    Build(Scripted::On("Enabled", [](Scripted& self) { self.Object().Get<Animator>()->SetTrigger("Open"); }));
    TheAnimator->Object().SetActive(false);
    TheAnimator->Object().SetActive(true);
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Open"));
}

TEST_F(AnimatorTest, SurvivesATriggerOrADestructionThatItsOwnTrackCauses) {
    Build();
    // The Close track switches the body off, so this runs while the animator is applying that
    // track, and removes the very object it writes to.
    Body->Add<Scripted>(Scripted::On("Disabled", [&](Scripted&) {
        TheAnimator->SetTrigger("Open");
        Body->Destroy();
    }));
    TheAnimator->SetTrigger("Close");
    Frames(10, kStep);
    EXPECT_FALSE(Body);
    EXPECT_TRUE(TheAnimator->IsIn("Base Layer.Open"));
}

}  // namespace
}  // namespace orvalin
