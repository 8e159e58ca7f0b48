/*
 * Pins the sign conventions, the degenerate inputs and the strictness of the 2D math and colour
 * helpers with values that can be worked out by hand.
 */
#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"
#include "support/NearVector.hpp"

namespace orvalin {
namespace {

TEST(MathTest, AnglesRunCounterClockwise) {
    EXPECT_THAT(Rotate({2, 0}, 90), NearVector(0, 2));
    EXPECT_FLOAT_EQ(SignedAngle({0, 1}, {3, 0}), -90);
    // Length and angle blend separately: halfway from 1 to 3 is 2, which at 45 degrees is 1.414 on
    // both axes. The zero vector below has no angle, so its blend is linear.
    EXPECT_THAT(Slerp({1, 0}, {0, 3}, 0.5f), NearVector(1.41421f, 1.41421f));
    EXPECT_THAT(Slerp({0, 0}, {0, 3}, 0.5f), NearVector(0, 1.5f));
    EXPECT_THAT(Normalize({1e-6f, 0}), NearVector(0, 0));
}

TEST(MathTest, PingPongRisesAndFalls) {
    // With length 2 the wave repeats after 4: 4.5 folds to 0.5, and -1 to 3, which falls back to 4
    // - 3 = 1.
    for (const Vec2 sample : {Vec2{0, 0}, {2, 2}, {3, 1}, {4.5f, 0.5f}, {-1, 1}}) {
        EXPECT_FLOAT_EQ(PingPong(sample.x, 2), sample.y);
    }
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 500;
    for (int frame = 0; frame < 200; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.1f, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_EQ(value, 10);
}

TEST(ColorTest, ParsesOnlyWholeHexadecimalColours) {
    EXPECT_EQ(Color::Parse("#FF0033"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color::Parse("#00ff0033"), (Color{0, 1, 0, 0.2f}));
    for (const char* bad : {"", "FF00330", "#FF003", "#FF003G", "#-F0033"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace orvalin
