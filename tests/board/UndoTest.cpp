/*
 * Shoots, takes the turn back with Undo and checks what of the game returns to its state before
 * the shot. The tests differ in how far the turn has come by then, from no ball out yet to a new
 * return point already set. Where a turn is played first, the bricks have come down a row, so one
 * started at row 8 is looked up at row 7.
 */
#include "BoardTest.hpp"

namespace orvalin::board {
namespace {

using UndoTest = BoardTest;

TEST_F(UndoTest, PutsBricksScoreAndLaunchPointBackButKeepsWhatWasCollected) {
    Start({{Kind::Big1x2, 0, 8, 500}, {Kind::Plain, 10, 6, 500}, {kLooseCoin, 10, 11}, {Kind::Plain, 0, 15, 3}}, 30);
    Board->PlayTurn(10);
    const Vec2 launchPoint = Game().BallFirePoint;
    const int bigHitPoints = HitPointsAt(0, 7);
    const int smallHitPoints = HitPointsAt(10, 5);

    Board->Shoot(-10);
    Touch(10, 10);
    At(10, 5)->OnDamageAction(9999);
    Touch(0, 7);
    // The return point has to differ from the launch point first, or the check of the launch point
    // below would prove nothing.
    ASSERT_TRUE(Board->RunUntil([&] { return Game().BallReturnPoint != launchPoint; }));
    Undo();

    EXPECT_EQ(World().TurnCount, 1);
    EXPECT_EQ(World().Score, 0);
    EXPECT_EQ(World().TheBTStageAppearanceParam.DestroyedObjectiveBlockCount, 0);
    EXPECT_EQ(Game().BallFirePoint, launchPoint);
    EXPECT_EQ(Game().CollectCoinCount, 1);
    EXPECT_EQ(World().AllBricks.size(), 4U);
    EXPECT_EQ(HitPointsAt(0, 7), bigHitPoints);
    EXPECT_EQ(HitPointsAt(10, 5), smallHitPoints);
    EXPECT_EQ(HitPointsAt(0, 14), 3);
    // The brick is two rows high: after one turn it lies at rows 7 and 8, and both cells must lead
    // to the same brick again.
    EXPECT_EQ(World().BrickAt({0, 8}), At(0, 7));
}

TEST_F(UndoTest, WorksBeforeTheFirstBallIsOutAndTakesLentBallsBack) {
    Start({kBystander}, 3);
    Game().AddSingleTurnBall(50);
    Game().AbsorbSingleTurnBallCount();
    Board->Shoot(0);
    Undo();
    EXPECT_EQ(World().TurnCount, 0);
    EXPECT_EQ(Game().BallCount, 3);
}

TEST_F(UndoTest, CostsNoTurnWhenTheBallsAreBackOnlyAfterIt) {
    Start({kBystander});
    Launch(0);
    RunFor(0.4f);
    Game().UndoTurn(true);
    Game().UndoTurn(false);
    ASSERT_TRUE(Board->WaitUntilReady());
    EXPECT_EQ(World().TurnCount, 0);
}

TEST_F(UndoTest, KeepsAShieldsRhythm) {
    Start({{Kind::Shield, 1, 8, 9}});
    Board->PlayTurn(0);
    ASSERT_FALSE(At(1, 7)->IsInvulnerable());
    Launch(0);
    Undo();
    EXPECT_FALSE(At(1, 7)->IsInvulnerable());
}

TEST_F(UndoTest, LeavesAStageWinnableAfterAThunderbolt) {
    Start({{Kind::Plain, 2, 5, 90}, {Kind::HorizontalBomb, 2, 6}, {Kind::Plain, 9, 6, 9}, {Kind::Plain, 5, 9}});
    World().ExecuteGameItem(3);
    Board->Frames(2);
    const int score = World().Score;
    Launch(0);
    Undo();

    // The item was used before the shot, so what it scored and destroyed stays: undo goes back to
    // the launch, no further.
    EXPECT_EQ(World().Score, score);
    EXPECT_EQ(World().AllBricks.size(), 1U);
    EXPECT_EQ(Board->PlayTurn(0), Outcome::Won);
}

TEST_F(UndoTest, GoesBackToTheMiddleWhenAChangeOfBallHadMovedTheLaunchPointThere) {
    Start({kBystander});
    Board->PlayTurn(10);
    ASSERT_NE(Game().BallFirePoint.x, 0);
    SelectBall("BAL003");
    Launch(0);
    Undo();
    EXPECT_EQ(Game().BallFirePoint, Game().BallStartPoint);
}

}  // namespace
}  // namespace orvalin::board
