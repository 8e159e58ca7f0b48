#include "board/game/GameManager.hpp"
#include "drive/Protocol.hpp"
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

TEST_F(DriverTest, AStageOpensAtACommandAsForAPlayerWhoHasReachedIt) {
    constexpr char kDone[] = R"({"ok":true})";
    Start();
    EXPECT_EQ(drive::Answer(Game(), "stage 27"), kDone);
    EXPECT_EQ(State().Scene, "Game");
    EXPECT_EQ(State().World.Stage, 27);
    EXPECT_EQ(State().World.State, "AllBallReady");
    EXPECT_EQ(User().ThePackedUserData.ThePackedUserStageInfo.size(), 26);
    EXPECT_EQ(TopPopup(), "");

    // Later, it goes through the menu, where a stage that is still locked can't be opened.
    Kill();
    NextOptions.DataFolder += "-again";
    StartAtMenu(3);
    EXPECT_THAT(drive::Answer(Game(), "stage 5"), testing::HasSubstr("no open cell of stage 5"));
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_EQ(drive::Answer(Game(), "stage 2"), kDone);
    EXPECT_EQ(State().World.Stage, 2);
}

}  // namespace
}  // namespace orvalin
