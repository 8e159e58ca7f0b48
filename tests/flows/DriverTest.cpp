#include "board/game/GameManager.hpp"
#include "flows/FlowTest.hpp"

namespace orvalin {
namespace {

using DriverTest = FlowTest;

TEST_F(DriverTest, AShotLeavesAtTheAngleAskedFor) {
    Start();
    Ready();
    EXPECT_EQ(State().World.Stage, 1);
    EXPECT_FALSE(State().World.Bricks.empty());

    for (const float degrees : {80.0f, -83.5f}) {
        Shoot(degrees);
        Await("the first ball", [&] { return !State().World.Flying.empty(); });
        Game().Frames(1);
        const Vec2 flown = State().World.Flying.front() - board::GameManager::Instance().BallFirePoint;
        EXPECT_NEAR(-SignedAngle({0, 1}, flown), degrees, 0.01);
        EXPECT_THROW(Game().Shoot(0), drive::DriveError);
        // A new player begins on the first stage, and so does the next angle.
        Kill();
        NextOptions.DataFolder += "-again";
        Start();
    }
}

}  // namespace
}  // namespace orvalin
