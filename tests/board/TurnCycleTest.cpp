/*
 * Follows a turn through its stages: bricks appear, balls leave and return, bricks drop, and the
 * next shot or the end of the game comes. PlayTurn runs the whole cycle, while Shoot with Frames
 * or RunFor stops inside it to test pauses, gathering and messages that arrive at the wrong time.
 * Score, turn count, launch point and time scale are shared by these steps, so the tests check
 * when each is changed and when it is reset.
 */
#include "BoardTest.hpp"
#include "board/aiming/BallDragController.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Scoring.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::board {
namespace {

using testing::ElementsAre;
using TurnCycleTest = BoardTest;

TEST_F(TurnCycleTest, BricksAppearOneAFrameFromTheBottomAndInBatchesOutOfSight) {
    Layout layout{{Kind::Plain, 7, 3}, {Kind::Plain, 2, 3}, {Kind::Plain, 10, 15}};
    for (int i = 0; i < 33; ++i) layout.push_back({Kind::Plain, i % 11, 16 + i / 11});
    // Prepares and begins the stage directly, so that the frames in which the bricks appear can be
    // counted.
    Game().PrepareStage(Stage);
    ASSERT_TRUE(Game().BeginStage(MapOf(layout), Stage));

    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 5; ++frame) {
        Board->Frames(1);
        counts.push_back(World().AllBricks.size());
    }
    // The three lower bricks come singly, row by row and from left to right, so column 2 precedes
    // column 7. From row 16 on they come up to 20 a frame: 3 + 20 = 23, then the last 13.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 23, 36));
    EXPECT_EQ(World().AllBricks[0]->HorzIndex, 2);

    ASSERT_TRUE(Board->WaitUntilReady());
    for (const auto& brick : World().AllBricks) {
        EXPECT_NEAR(Length(brick->Object().Position() - CellPosition(brick->Cell())), 0, 1e-5);
    }
}

TEST_F(TurnCycleTest, ATurnDamagesDropsAndMovesTheLaunchPoint) {
    // Three balls take 10 hit points down to 7. The brick in row 13 cannot be hit until the drop
    // brings it to row 12.
    Start({{Kind::Plain, 5, 8, 10}, {Kind::Plain, 9, 13, 4}}, 3);
    EXPECT_FALSE(At(9, 13)->TheCollider->IsEnabled());

    EXPECT_EQ(Board->PlayTurn(0), Outcome::Playing);
    EXPECT_EQ(World().TurnCount, 1);
    EXPECT_EQ(HitPointsAt(5, 7), 7);
    EXPECT_EQ(At(5, 7)->HPText->Text(), "7");
    EXPECT_TRUE(At(9, 12)->TheCollider->IsEnabled());

    Board->PlayTurn(10);
    EXPECT_GT(Game().BallFirePoint.x, 1);
    EXPECT_EQ(Game().BallFirePoint.y, Game().BallStartPoint.y);
    EXPECT_EQ(BoardScene::Instance().FirstBallIndicTrans->Position(), Game().BallFirePoint);
    EXPECT_EQ(BoardScene::Instance().FirstBallOriginTMText->Text(), "x3");
}

TEST_F(TurnCycleTest, TheComboGrowsWithinAVolleyAndRestartsWithTheNext) {
    Start({{Kind::Plain, 5, 7}, {Kind::Plain, 5, 8}, {Kind::Plain, 5, 9}, {Kind::Plain, 5, 10}, kBystander}, 3);
    constexpr int kBase = Constant::BlockDestroyBaseScore;
    constexpr int kCombo = Constant::BlockDestroyComboScore;
    Board->PlayTurn(0);
    // Three balls break three bricks for 10 + 15 + 20 = 45. The fourth brick falls to the next
    // volley and adds 10, not 25, because the combo has started again.
    const int firstVolley = kBase + (kBase + kCombo) + (kBase + 2 * kCombo);
    EXPECT_EQ(World().Score, firstVolley);
    Board->PlayTurn(0);
    EXPECT_EQ(World().Score, firstVolley + kBase);
}

TEST_F(TurnCycleTest, BallsLeaveAtAFixedPaceAndALongVolleySpeedsUp) {
    constexpr auto kTimes = Constant::GameSpeedUpTimes;
    constexpr auto kScales = Constant::GameSpeedUpScales;
    Start({kBystander}, 400);
    Board->Shoot(30);
    // The half interval keeps the check away from the instant at which a ball leaves.
    const float firstBalls = 15.5f * Constant::WorldBallShootingDelay;
    RunFor(firstBalls);
    EXPECT_EQ(World().TheBTBallShootingParam.BallShootingCount, 15);

    // Stops 0.2 seconds before the first speed-up. The 30 seconds at scale 0 must not count toward
    // it; the 0.3 seconds after the pause then pass it.
    RunFor(kTimes[0] - 0.2f - firstBalls);
    EXPECT_EQ(Time::Scale(), 1);
    Time::SetScale(0);
    RunFor(30);
    Time::SetScale(1);
    Board->Frames(1);
    EXPECT_EQ(Time::Scale(), 1) << "the pause counted";
    RunFor(0.3f);
    EXPECT_EQ(Time::Scale(), kScales[0]);
    RunFor(kTimes[1] - kTimes[0]);
    EXPECT_EQ(Time::Scale(), kScales[1]);

    ASSERT_TRUE(Board->WaitUntilReady());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TurnCycleTest, AnchorsHoldWhatStandsOnThemButNotAcrossAGap) {
    // The brick on the anchor stays, but the one in row 7 has an empty cell below and falls to row
    // 6. Steel holds what stands on it in the same way.
    Start({{Kind::Anchor, 1, 4}, {Kind::Plain, 1, 5}, {Kind::Plain, 1, 7}, {Kind::Steel, 9, 4}, {Kind::Plain, 9, 5}});
    Board->PlayTurn(0);
    for (const data::GridCoordinate cell : {data::GridCoordinate{1, 4}, {1, 5}, {1, 6}, {9, 4}, {9, 5}}) {
        EXPECT_TRUE(At(cell.X, cell.Y)) << cell.X << ", " << cell.Y;
    }
}

TEST_F(TurnCycleTest, ABigBrickCoversItsCellsAndIsLaidOutOverThem) {
    Start({{Kind::Big2x3, 2, 5, 9}});
    const ObjectBrick* big = At(2, 5);
    EXPECT_EQ(World().BrickAt({3, 7}), big);
    EXPECT_EQ(World().BrickAt({4, 7}), nullptr);
    // A cell is 0.64 wide, so three rows give 1.92. The collider is 0.04 smaller each way: 1.28 -
    // 0.04 = 1.24 and 1.92 - 0.04 = 1.88. Its centre lies half a cell, 0.32, to the right of (2,
    // 6).
    EXPECT_NEAR(big->TheRenderers[0]->Size->y, 1.92f, 1e-5);
    EXPECT_NEAR(Length(big->TheCollider->Bounds().Size() - Vec2(1.24f, 1.88f)), 0, 1e-5);
    EXPECT_NEAR(Length(big->TheCollider->Bounds().Center() - CellPosition({2, 6}) - Vec2(0.32f, 0)), 0, 1e-5);
}

TEST_F(TurnCycleTest, RowOneWarnsAndRowZeroLosesButForItems) {
    // The laser reaches row 1 first and gives no warning, then vanishes instead of losing the game
    // at row 0. The plain brick does both, one turn later each time.
    Start({{Kind::Plain, 1, 3, 5}, {Kind::VerticalLaser, 9, 2}});
    const SceneObject& warning = *BoardScene::Instance().WarningRootTrans;
    Board->PlayTurn(0);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_EQ(Board->PlayTurn(0), Outcome::Playing);
    EXPECT_TRUE(warning.IsActive());
    EXPECT_FALSE(At(9, 0));
    EXPECT_EQ(Board->PlayTurn(0), Outcome::LastChanceOffered);
    EXPECT_EQ(Services().BlockCount, 0);
}

TEST_F(TurnCycleTest, NothingMovesWhileTheTimeScaleIsZero) {
    Start({{Kind::Plain, 1, 1, 5}});
    Board->Shoot(0);
    // The pause must fall after the balls are back, when only the end of the turn is left to run.
    Board->RunUntil([&] { return World().TheState == State::CollectBall; });
    Board->Frames(10);

    Time::SetScale(0);
    const Vec2 paused = At(1, 1)->Object().Position();
    RunFor(3);
    // The brick must still exist before its position is read.
    ASSERT_TRUE(At(1, 1));
    EXPECT_EQ(At(1, 1)->Object().Position(), paused);
    EXPECT_EQ(Services().BlockCount, 0);

    Time::SetScale(1);
    Board->WaitUntilReady();
    EXPECT_EQ(Board->Result(), Outcome::LastChanceOffered);
}

TEST_F(TurnCycleTest, OnlyAReadyTurnTakesAShot) {
    Start({kBystander});
    World().TerminateWorld();
    EXPECT_TRUE(BoardScene::Instance().TheBallDragController->IsFired());
    Board->Shoot(0);
    EXPECT_EQ(World().TheState, State::None);

    Game().BeginStage(MapOf({kBystander}), Stage);
    // Sends the message past the controller, so the world itself has to refuse a shot while bricks
    // are still appearing.
    World().SendMessage(ShootingDirGameManagerMessage(kUp));
    EXPECT_EQ(World().TheState, State::StageAppearance);
}

TEST_F(TurnCycleTest, GatheringEndsAVolleyWithOrWithoutBallsOut) {
    Start({kBystander}, 50);
    // Without a delay no ball has left yet; after half a second some are out. Either way the turn
    // counts and the launch point returns to the start.
    for (const float delay : {0.0f, 0.5f}) {
        const int turn = World().TurnCount;
        Board->Shoot(40);
        RunFor(delay);
        World().GatherBalls();
        ASSERT_TRUE(Board->RunUntil([&] { return Board->IsTurnReady(); }, 2));
        EXPECT_EQ(World().TurnCount, turn + 1);
        EXPECT_EQ(Game().BallFirePoint, Game().BallStartPoint);
    }
    // With no volley under way, gathering changes nothing.
    World().GatherBalls();
    EXPECT_TRUE(Board->IsTurnReady());
}

TEST_F(TurnCycleTest, NeitherGatheringNorAnUndoCancelsAGameOver) {
    Start({{Kind::Plain, 5, 5}});
    Board->Shoot(0);
    ASSERT_TRUE(Board->RunUntil([&] { return World().TheState == State::GameOver; }));
    World().GatherBalls();
    // Both kinds of undo are tried, since neither may bring back a board that is already won.
    Game().UndoTurn(true);
    Game().UndoTurn(false);
    Board->WaitUntilReady();
    EXPECT_EQ(Board->Result(), Outcome::Won);
    EXPECT_EQ(World().Score, 10);
}

TEST_F(TurnCycleTest, ExtraBallsJoinTheNextVolleyAndLentOnesLeaveAfterTheirs) {
    Start({{Kind::ThreeBalls, 5, 6}, kBystander}, 4);
    Game().AddSingleTurnBall(50);
    Game().AbsorbSingleTurnBallCount();
    Board->PlayTurn(0);
    // The volley has 4 own balls and 50 lent ones. Afterwards the lent ones are gone and the
    // item's three are added: 4 + 3 = 7.
    EXPECT_EQ(World().TheBTBallShootingParam.BallReturnCount, 54);
    EXPECT_EQ(Game().BallCount, 7);
    RunFor(1);
    EXPECT_EQ(BoardScene::Instance().BricksTransform->ChildCount(), 1U);
}

TEST_F(TurnCycleTest, AnUnknownMessageIsLogged) {
    // Each receiver gets a message it does not handle; the world takes the shooting direction, but
    // the game does not.
    World().SendMessage(AllBallReadyOVWorldMessage());
    Game().SendMessage(ShootingDirGameManagerMessage(kUp));
    EXPECT_THAT(TakeErrors(), ElementsAre("AllBallReadyOVWorldMessage", "ShootingDirGameManagerMessage"));
}

TEST_F(TurnCycleTest, TheBareMoveOfADropHeedsAnchorsAndSparesAFiredItem) {
    Start({{Kind::Anchor, 1, 5}, {Kind::Plain, 1, 6}, {Kind::Fan, 3, 6}});
    Touch(3, 6);
    // Moves the bricks without the rest of the turn, so the fired fan is not removed but falls
    // from row 6 to 5, while the anchor and its load stay.
    for (const auto& brick : World().AllBricks) brick->ChangeClimbUpState();
    RunFor(1);
    EXPECT_TRUE(At(1, 5) && At(1, 6) && At(3, 5));
}

}  // namespace
}  // namespace orvalin::board
