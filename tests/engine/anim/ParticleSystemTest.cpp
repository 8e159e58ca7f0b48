/*
 * Checks particle systems by counting their particles and by reading the corners that reach the
 * graphics. Drawn() runs a frame of zero length, so looking ages no particle.
 */
#include "engine/anim/ParticleSystem.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin {
namespace {

constexpr float kStep = 1.0f / 32;

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Make(ParticleSettings settings) {
        return SceneObject::Create("Effect").Add<ParticleSystem>(std::move(settings));
    }

    /// The corners of what is drawn, without any time passing.
    std::vector<Vertex> Drawn() {
        std::vector<Vertex> corners;
        Outside.TheGraphics.OnDraw = [&](const TriangleBatch& batch) {
            for (const int index : batch.Indices) corners.push_back(batch.Vertices[static_cast<std::size_t>(index)]);
        };
        Runtime::Current().Frame(0, true);
        // The hook refers to the local corners, so it must be gone before they are.
        Outside.TheGraphics.OnDraw = nullptr;
        return corners;
    }

    /// In screen pixels.
    Vec2 DrawnCenter() {
        const std::vector<Vertex> corners = Drawn();
        Vec2 sum{0, 0};
        for (const Vertex& corner : corners) sum += corner.Position;
        // Corners shared by two triangles count twice; in a quad these lie opposite each other, so
        // the mean is still the centre. Something must have been drawn, or this divides by zero.
        return sum / static_cast<float>(corners.size());
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateAfterTheDelayAndDiesWithItsLastParticle) {
    // The burst of 5 comes in frame 2, after the delay; 16 a second over 8 steps, a quarter
    // second, adds 4, making 9. The last is born at step 10 and lives 32 steps, so the system dies
    // in frame 42.
    auto& system = Make({.StartDelay = 2 * kStep, .Duration = 8 * kStep, .Burst = 5, .Rate = 16, .Lifetime = {1}});
    Frames(1, kStep);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsAlive());
    Frames(1, kStep);
    EXPECT_EQ(system.ParticleCount(), 5u);
    Frames(20, kStep);
    EXPECT_EQ(system.ParticleCount(), 9u);
    Frames(19, kStep);
    EXPECT_TRUE(system.IsAlive());
    Frames(1, kStep);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, PlayStopAndLifeReachTheSystemsBelow) {
    auto& root = Make({.PlaysWhenEnabled = false});
    auto& child = root.Object().AddChild("Child").Add<ParticleSystem>(
        ParticleSettings{.Duration = 2 * kStep, .Burst = 1, .Loops = true, .PlaysWhenEnabled = false});
    Frames(1, kStep);
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    Frames(6, kStep);
    child.IsEmitting = false;
    Frames(4, kStep);
    child.IsEmitting = true;
    root.Stop();
    Frames(4, kStep);
    // No frame runs between switching emission back on and stopping the root, so all three date
    // from the first six frames. Stop() leaves them alive, and the root counts as alive with them.
    EXPECT_EQ(child.ParticleCount(), 3u);
    EXPECT_TRUE(root.IsAlive());

    root.Object().SetActive(false);
    root.Object().SetActive(true);
    EXPECT_FALSE(root.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyWithTheirObjectOrStayInTheWorld) {
    for (const bool staysInWorld : {false, true}) {
        auto& system = Make({.Burst = 1, .Direction = {90}, .Speed = {2}, .StaysInWorld = staysInWorld});
        system.Object().SetLocalScale(0.5f);
        Frames(17, kStep);
        system.Object().SetPosition({1, 0});
        // Moving the object one unit takes its own particle along by 100 pixels, from 360 to 460;
        // one in the world stays at 360.
        EXPECT_THAT(DrawnCenter(), NearVector(staysInWorld ? 360 : 460, 590, 0.1f));
        system.Object().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, ParticlesKeepTheTintOfTheirBirthAndFadeOut) {
    auto& system = Make({.Burst = 1, .Colors = {Color{1, 1, 0}}, .FadeOut = 0.5f});
    system.Tint = {0, 1, 1};
    Frames(25, kStep);
    system.Tint = kWhite;
    EXPECT_THAT(Drawn().at(0).Tint, testing::ElementsAre(0, 255, 0, testing::AnyOf(127, 128)));
}

TEST_F(ParticleSystemTest, AllocatesNothingOnceWarm) {
    Make({.Rate = 200, .Loops = true, .Lifetime = {0.5f}, .StaysInWorld = true});
    auto& burst = Make({.Burst = 50, .Lifetime = {0.5f}});
    RunFor(1);
    // Counting starts only after a second of warm-up, so that first-time allocations don't count.
    const AllocationCounter allocations;
    burst.Play();
    RunFor(1);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace orvalin
