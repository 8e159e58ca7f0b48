/*
 * Lets the trial balls fly about a closed room and checks that they neither leave it nor come to
 * rest. Two smaller tests cover how one of them turns in a corner and the frame rate that the
 * starter sets.
 */
#include "prototypes/balls/BallMoveTest.hpp"
#include "prototypes/balls/FirstPlaySceneNewBall.hpp"
#include "prototypes/balls/FirstPlaySceneStarter.hpp"
#include "prototypes/balls/PrototypeLayers.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin::prototypes {
namespace {

/// A room with its walls at x = ±3 and y = ±4.
class TrialBallsTest : public EngineTest {
protected:
    TrialBallsTest() {
        // Each wall is 10 by 10, so its inner face is 5 from its centre: -8 + 5 = -3 on the left,
        // and -9 + 5 = -4 at the bottom.
        for (const Vec2 center : {Vec2{-8, 0}, Vec2{8, 0}, Vec2{0, -9}, Vec2{0, 9}}) {
            SceneObject::Create("Wall").Add<Collider>(Collider::Shape::Box({10, 10}, center));
        }
    }

    template <class Ball>
    void ExpectToBounceAroundTheRoom() {
        SceneObject& object = SceneObject::Create("Ball");
        object.Layer = kBallLayer;
        object.Add<Collider>(Collider::Shape::Box({3, 3}));
        object.Add<Ball>().Speed = 10;
        // Adds up the steps of each frame, because a ball that is stuck would also pass the check
        // on its position.
        float travelled = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            const Vec2 before = object.Position();
            Frames(1);
            ASSERT_THAT(object.Position(), testing::Truly([](Vec2 p) { return Rect{{-3, -4}, {3, 4}}.Contains(p); }));
            travelled += Length(object.Position() - before);
        }
        EXPECT_GT(travelled, 250);
    }
};

TEST_F(TrialBallsTest, EachStaysInTheRoomAndKeepsMoving) {
    ExpectToBounceAroundTheRoom<BallMoveTest>();
    ExpectToBounceAroundTheRoom<FirstPlaySceneCircle>();
    ExpectToBounceAroundTheRoom<FirstPlaySceneNewBall>();
}

TEST_F(TrialBallsTest, TheNewBallLeavesACornerAlongItsBisector) {
    // The ball starts 0.1 from both walls of the corner at (3, 4). Mirroring (1, 3) on both would
    // give (-1, -3), but the ball leaves at 45 degrees instead.
    auto& ball = SceneObject::Create("Ball").SetPosition({2.9f, 3.9f}).Add<FirstPlaySceneNewBall>();
    ball.SetDirection({1, 3});
    Frames(1);
    EXPECT_THAT(ball.Direction(), NearVector(-0.70711f, -0.70711f));
}

TEST_F(TrialBallsTest, TheStarterRaisesTheFrameRate) {
    SceneObject::Create("Starter").Add<FirstPlaySceneStarter>();
    EXPECT_EQ(Time::TargetFrameRate(), 99);
}

}  // namespace
}  // namespace orvalin::prototypes
