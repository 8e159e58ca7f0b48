/*
 * Checks how a ball meets walls, bricks, fans, warps and the iron bar, first through the rebound
 * functions alone and then in volleys on a headless board. A typical test lays out a few bricks
 * with Start, sends a ball with Launch or a volley with Shoot, and steps frames until the ball
 * turns or the turn is over. Bricks move down a row after a turn, so a cell read later has to
 * allow for that.
 */
#include "BoardTest.hpp"
#include "board/balls/Rebound.hpp"
#include "data/constant/Layout.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "support/AllocationCounter.hpp"

namespace orvalin::board {
namespace {

class BallTest : public BoardTest {
protected:
    /// Runs until the ball changes its direction, and gives the height at which it did.
    float HeightOfNextTurn(const ObjectBall& ball) {
        // Copied, because the predicate compares it with the ball's own Direction as that changes.
        // If no turn comes in time the expectation fails, but a height is still returned.
        const Vec2 direction = ball.Direction;
        EXPECT_TRUE(Board->RunUntil([&] { return ball.Direction != direction; }, 5));
        return ball.Object().Position().y;
    }

    static constexpr float kNearTheTop = 3.5f;
};

TEST(ReboundTest, TurnsAHairAwayFromTheNormalAndNeverIntoTheSurface) {
    EXPECT_NEAR(SignedAngle(-kUp, Rebound(kUp, -kUp)), 0.05f, 1e-3);
    // Mirrored, 30 degrees becomes -30, and the extra 0.05 leads away from the normal. A stray of
    // 12 takes the place of that hair and gives -18.
    EXPECT_NEAR(SignedAngle(kUp, Rebound(Rotate(-kUp, 30), kUp)), -30.05f, 1e-3);
    EXPECT_NEAR(SignedAngle(kUp, StrayRebound(Rotate(-kUp, 30), kUp, 12)), -18, 1e-3);

    // At a graze of 4 the mirrored ball leaves 86 degrees from the normal, so a stray of 10 could
    // point it 6 degrees into the surface unless it is held back.
    for (const float graze : {0.0f, 0.001f, 0.03f, 0.05f, 4.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 direction = Rotate(-kUp, side * (90 - graze));
            EXPECT_GT(Rebound(direction, kUp).y, 0) << graze;
            EXPECT_GT(StrayRebound(direction, kUp, 10).y, 0) << graze;
            EXPECT_GT(StrayRebound(direction, kUp, -10).y, 0) << graze;
        }
    }
}

TEST(ReboundTest, LeavesACornerAlongTheBisectorAndFollowsAChannel) {
    EXPECT_NEAR(SignedAngle(kUp, LeaveCorner({-1, 0}, kUp, {1, 0})), -45, 1e-3);
    // Opposite normals cancel out and have no bisector, so the ball takes the way along the
    // channel that is nearer its own: 20 degrees from up gives up, 160 gives down.
    EXPECT_EQ(LeaveCorner(Rotate(kUp, 20), {1, 0}, {-1, 0}), kUp);
    EXPECT_EQ(LeaveCorner(Rotate(kUp, 160), {1, 0}, {-1, 0}), -kUp);
}

TEST_F(BallTest, FliesOnWhenWhatItWasHeadingForIsGone) {
    Start({{Kind::Plain, 5, 8}, kBystander});
    const ObjectBall& ball = Launch(0);
    Touch(5, 8);
    EXPECT_GT(HeightOfNextTurn(ball), kNearTheTop);
    EXPECT_TRUE(Board->WaitUntilReady());
}

TEST_F(BallTest, DoesNotBounceOffACoinThatAnotherBallHasCollected) {
    Start({{kLooseCoin, 5, 8}, kBystander}, 2);
    Launch(0);
    Board->RunUntil([&] { return World().AllBalls.size() == 2; });
    EXPECT_GT(HeightOfNextTurn(*World().AllBalls[1]), kNearTheTop);
    Board->WaitUntilReady();
    EXPECT_EQ(Game().CollectCoinCount, 1);
}

TEST_F(BallTest, SetsOffEachOfTwoItemsOnceWhenItPassesBetweenThem) {
    SelectBall("BAL003");
    Start(
        {{Kind::VerticalLaser, 5, 6}, {Kind::VerticalLaser, 6, 6}, {Kind::Plain, 5, 12, 50}, {Kind::Plain, 6, 12, 50}});
    Game().BallFirePoint.x = 0.32f;
    const ObjectBall& ball = Launch(0);
    ASSERT_TRUE(Board->RunUntil([&] { return ball.Object().Position().y > CellPosition({5, 9}).y; }, 2));
    EXPECT_EQ(ball.Direction, kUp);
    // Each laser takes one point from its own column, and an item set off twice would leave 48.
    // The ball has only just passed row 9, so it has not struck these bricks itself.
    EXPECT_EQ(HitPointsAt(5, 12), 49);
    EXPECT_EQ(HitPointsAt(6, 12), 49);
}

TEST_F(BallTest, AFanSendsItUpward) {
    Start({{Kind::Fan, 7, 1}, kBystander});
    const Vec2 toFan = CellPosition({7, 1}) - Game().BallFirePoint;
    // Launch counts degrees clockwise and SignedAngle counter-clockwise, hence the minus.
    const ObjectBall& ball = Launch(-SignedAngle(kUp, toFan));
    EXPECT_LT(HeightOfNextTurn(ball), CellPosition({7, 1}).y);
    EXPECT_LE(std::abs(SignedAngle(kUp, ball.Direction)), 60);
}

TEST_F(BallTest, AFanDoesNotKeepItInADeadEndOfSteelForEver) {
    Layout layout{{Kind::Fan, 5, 4}, {Kind::Steel, 5, 6}, kBystander};
    for (const int row : {4, 5}) layout.insert(layout.end(), {{Kind::Steel, 4, row}, {Kind::Steel, 6, row}});
    Start(layout);
    Board->Shoot(0);
    EXPECT_TRUE(Board->WaitUntilReady());
}

TEST_F(BallTest, AFanUnderABrickSendsItBackUpEachTimeItRebounds) {
    // A chimney one cell high: whatever the fan's angle, the ball rebounds while it is still over the fan.
    Start({{Kind::Fan, 5, 5}, {Kind::Steel, 4, 5}, {Kind::Steel, 6, 5}, {Kind::Plain, 5, 6, 3}, kBystander});
    // Taken before the turn, since the bricks move down afterwards and the cell would no longer
    // name the cap.
    const Handle<ObjectBrick> cap = At(5, 6);
    Board->PlayTurn(0);
    EXPECT_FALSE(cap) << "one ball, three hits";
}

TEST_F(BallTest, DoesNotCircleBetweenTheWallsAndTheIronBarForEver) {
    Start({{Kind::Plain, 0, 20}});
    World().ExecuteGameItem(2);
    RunFor(1);
    // From the top of the bar, on the line that touches each of the four sides in turn.
    const Rect bar = World().ItemIronBlock->Object().Get<Collider>()->Bounds();
    Game().BallFirePoint = {bar.Center().x, bar.Max.y + Game().SelectedBallData.Radius()};
    // The angle fits this bar and this ball. If the size of either changes, the check below may
    // fail, and a new looping angle has to be found.
    Board->Shoot(41.95f);
    RunFor(10);
    ASSERT_EQ(World().AllBalls.size(), 1U) << "the shot found no loop";
    EXPECT_TRUE(Board->WaitUntilReady());
}

TEST_F(BallTest, AWarpCarriesItToTheExitAndBothGoAtTheDrop) {
    Start({{Kind::WarpEntry, 5, 4}, {Kind::WarpExit, 9, 8}, kBystander});
    const ObjectBall& ball = Launch(0);
    // The jump itself counts as the turn, so the ball stands exactly on the exit when this
    // returns.
    HeightOfNextTurn(ball);
    EXPECT_EQ(ball.Object().Position(), At(9, 8)->Object().Position());
    EXPECT_NEAR(SignedAngle(kUp, ball.Direction), 0.05f, 1e-3);
    Board->WaitUntilReady();
    EXPECT_EQ(World().AllBricks.size(), 1U);
}

TEST_F(BallTest, PassesThroughAWarpWhoseExitIsGone) {
    Start({{Kind::WarpEntry, 5, 4}, {Kind::WarpExit, 9, 8}, kBystander});
    At(9, 8)->Destroy(true);
    EXPECT_GT(HeightOfNextTurn(Launch(0)), kNearTheTop);
}

TEST_F(BallTest, CanBeGatheredOutOfAChamberThatAWarpLockedItIn) {
    Layout layout{{Kind::WarpEntry, 5, 4}, {Kind::WarpExit, 1, 8}, kBystander};
    for (const auto offset : Constant::GridAroundRelativeXY[1])
        layout.push_back({Kind::Steel, 1 + offset.X, 8 + offset.Y});
    Start(layout);
    Board->Shoot(0);
    RunFor(20);
    ASSERT_EQ(World().AllBalls.size(), 1U);
    World().GatherBalls();
    EXPECT_TRUE(Board->RunUntil([&] { return Board->IsTurnReady(); }, 2));
}

TEST_F(BallTest, IsGatheredWhenItFindsNoContact) {
    Start({kBystander});
    Game().BallFirePoint = {0, 20};
    Board->Shoot(0);
    EXPECT_TRUE(Board->WaitUntilReady());
    // Taking the error matters: one left behind would fail the test in the fixture's destructor.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("\n'-1 == foundHitIndex'")));
}

TEST_F(BallTest, BouncesOffTheBottomOnlyInItsFirstFrames) {
    Start({kBystander});
    const ObjectBall& ball = Launch(180);
    Board->Frames(5);
    EXPECT_EQ(ball.TheState, ObjectBall::State::Shooting);
    EXPECT_GT(ball.Direction.y, 0);
}

TEST_F(BallTest, AStarStraysByTheVolleysAngleAtBricksButNotAtWalls) {
    SelectBall("BAL010");
    Start({{Kind::Plain, 5, 8, kTough}});
    const ObjectBall& ball = Launch(0);
    const float stray = World().TheBTBallShootingParam.ReflectRandomAngle;
    // A smaller stray could hardly be told from the 0.05 degrees of a plain rebound.
    ASSERT_GT(std::abs(stray), 0.1f);
    // ReflectDir already holds the way out of the coming contact when Launch returns, so there is
    // no need to wait for the hit.
    EXPECT_NEAR(SignedAngle(-kUp, ball.ReflectDir), stray, 1e-2);
    Board->WaitUntilReady();

    Game().BallFirePoint.x = 2;
    EXPECT_NEAR(SignedAngle(-kUp, Launch(0).ReflectDir), 0.05f, 1e-2);
}

TEST_F(BallTest, AnImpactBallAlsoStrikesTheNeighboursForOneVolley) {
    Start({{Kind::Plain, 5, 8, 9}, {Kind::Round, 4, 9, 9}, {Kind::Diamond, 6, 8, 9}, {Kind::Plain, 7, 8, 9}});
    Game().ManaTotalCount = 7;
    Game().SetImpactBallState();
    Board->Shoot(0);
    ASSERT_TRUE(Board->RunUntil([&] { return HitPointsAt(5, 8) < 9; }));
    const ObjectPool& outlines = *BoardScene::Instance().EffThunderPolyPool;
    // The pool's children are the idle outlines, so the difference counts those in use.
    EXPECT_EQ(outlines.Size() - outlines.Object().ChildCount(), 3U) << "the struck brick and its two neighbours";
    ASSERT_TRUE(Board->WaitUntilReady());
    Board->PlayTurn(0);
    EXPECT_EQ(Game().ManaTotalCount, 0);
    // Two turns have moved the bricks down two rows, so row 8 is now row 6. The struck brick goes
    // from 9 to 8 to 7, its neighbours lose one point in the impact volley alone, and the brick
    // two columns away loses none.
    EXPECT_EQ(HitPointsAt(5, 6), 7);
    EXPECT_EQ(HitPointsAt(4, 7), 8);
    EXPECT_EQ(HitPointsAt(6, 6), 8);
    EXPECT_EQ(HitPointsAt(7, 6), 9);
}

TEST_F(BallTest, AllocatesNothingInFreeFlightNorAtAWall) {
    Start({kBystander}, 10);
    Board->Shoot(75);
    Board->RunUntil([&] { return World().AllBalls.size() == 10; });
    Board->Frames(2);

    const Vec2 direction = World().AllBalls.back()->Direction;
    const AllocationCounter allocations;
    Board->Frames(30);
    EXPECT_EQ(allocations.Count(), 0U);
    // Proves that a wall was met within the 30 counted frames.
    EXPECT_NE(World().AllBalls.back()->Direction, direction);
}

TEST_F(BallTest, AllocatesNothingWhenItHitsABrick) {
    Start({{Kind::Plain, 5, 8, kTough}, kBystander});
    // A hit during the flash of the last one, and a hit after it; the first pair sets up what later ones reuse.
    const auto hitTwice = [&] {
        for (const int frames : {2, 10}) {
            Touch(5, 8);
            Board->Frames(frames);
        }
    };
    hitTwice();

    const AllocationCounter allocations;
    for (int pair = 0; pair < 3; ++pair) hitTwice();
    EXPECT_EQ(allocations.Count(), 0U);
    // One pair to warm up and three counted pairs make 8 hits.
    EXPECT_EQ(HitPointsAt(5, 8), kTough - 8);
}

}  // namespace
}  // namespace orvalin::board
