/*
 * Checks what the four game items do to a board, mostly by calling ExecuteGameItem between turns
 * and looking at the bricks, the bar or the result afterwards. Some effects need frames to finish,
 * so the tests step the board before they look.
 */
#include "BoardTest.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::board {
namespace {

using GameItemsTest = BoardTest;

constexpr int kHalve = 0;
constexpr int kLasers = 1;
constexpr int kIronBar = 2;
constexpr int kThunderbolt = 3;

TEST_F(GameItemsTest, HalvingRoundsDownToOneAndStopsAtTheScreensEdge) {
    Start({{Kind::Plain, 0, 5, 1}, {Kind::Plain, 1, 5, 3}, {Kind::Big2x2, 2, 5, 21}, {Kind::Plain, 0, 13, 8}});
    World().ExecuteGameItem(kHalve);
    // 3 gives 1, 21 gives 10, and 1 stays 1 instead of falling to 0. The brick in row 13 keeps its
    // 8 because it is above the screen.
    EXPECT_THAT((std::vector{HitPointsAt(0, 5), HitPointsAt(1, 5), HitPointsAt(2, 5), HitPointsAt(0, 13)}),
                testing::ElementsAre(1, 1, 10, 8));

    const SceneObject& camera = BoardScene::Instance().TheCamera->Object();
    EXPECT_NE(camera.Position().x, 0);
    RunFor(0.4f);
    EXPECT_EQ(camera.Position(), Vec2(0, 0));
}

TEST_F(GameItemsTest, LasersTakeAsManyFreeCellsAsThereAreFromRowFiveUp) {
    Layout layout;
    // Starting at 2 leaves the first two cells of row 5 free, and the other 86 cells of rows 5 to
    // 12 are full.
    for (int i = 2; i < 11 * 8; ++i) layout.push_back({Kind::Plain, i % 11, 5 + i / 11});
    Start(layout);
    World().ExecuteGameItem(kLasers);
    ASSERT_TRUE(At(0, 5) && At(1, 5));
    EXPECT_THAT((std::vector{At(0, 5)->DataID(), At(1, 5)->DataID()}),
                testing::UnorderedElementsAre("BLK029", "BLK030"));
    EXPECT_EQ(World().AllBricks.size(), layout.size() + 2);
}

TEST_F(GameItemsTest, ARetryForAVideoStartsWithTheLasersOnce) {
    Game().SetADRetryUsing(true);
    Start({kBystander});
    // The bystander and four lasers. This start uses up the retry, so the next one has the
    // bystander alone.
    EXPECT_EQ(World().AllBricks.size(), 5U);
    Start({kBystander});
    EXPECT_EQ(World().AllBricks.size(), 1U);
}

TEST_F(GameItemsTest, TheIronBarSlidesInAwayFromTheLaunchPointAndLastsOneTurn) {
    Start({kBystander});
    World().ExecuteGameItem(kIronBar);
    EXPECT_EQ(Services().BlockCount, 1);
    RunFor(0.7f);
    EXPECT_EQ(Services().BlockCount, 0);
    EXPECT_NEAR(Length(World().ItemIronBlock->Object().Position() - CellPosition({2, 0})), 0, 1e-5);

    // It would come down on the left half.
    const ObjectBall& ball = Launch(-7);
    ASSERT_TRUE(Board->RunUntil([&] { return ball.Direction.y < 0; }));
    EXPECT_TRUE(Board->RunUntil([&] { return ball.Direction.y > 0; }, 1));
    Board->WaitUntilReady();
    EXPECT_FALSE(World().ItemIronBlock);
}

TEST_F(GameItemsTest, ASecondBarReplacesTheFirstAndNoStoppedDirectorKeepsInputBlocked) {
    Start({kBystander});
    World().ExecuteGameItem(kIronBar);
    const Handle<SpriteRenderer> first = World().ItemIronBlock;
    // After five frames the first bar is still sliding in and blocks input. Its block must end
    // when the second bar takes over, or the count would be 2.
    Board->Frames(5);
    World().ExecuteGameItem(kIronBar);
    EXPECT_FALSE(first);
    EXPECT_EQ(Services().BlockCount, 1);

    World().TerminateWorld();
    Board->Frames(1);
    EXPECT_EQ(Services().BlockCount, 0);
}

TEST_F(GameItemsTest, TheThunderboltClearsTheStrongestColumnAndCanWin) {
    Start({{Kind::Plain, 2, 5, 90},
           {Kind::Shield, 2, 6},
           {Kind::Fan, 2, 7},
           {Kind::Big2x1, 1, 8},
           {Kind::Plain, 7, 5, 80}});
    World().ExecuteGameItem(kThunderbolt);
    Board->Frames(1);
    // Column 2 has the brick of 90 against 80 in column 7. The double-width brick starts in column
    // 1 but reaches into column 2, so it goes as well.
    EXPECT_EQ(World().AllBricks.size(), 1U);
    EXPECT_TRUE(Board->IsTurnReady());

    World().ExecuteGameItem(kThunderbolt);
    Board->Frames(1);
    EXPECT_EQ(Board->Result(), Outcome::Won);
}

TEST_F(GameItemsTest, ABombThatTheThunderboltSetsOffCanWinBeforeTheShot) {
    Start({{Kind::HorizontalBomb, 2, 5}, {Kind::Plain, 2, 6, 90}, {Kind::Plain, 8, 5, 80}});
    World().ExecuteGameItem(kThunderbolt);
    // The bolt takes column 2 with the bomb in it, and the bomb then clears row 5, where the last
    // brick stands.
    Board->Frames(3);
    EXPECT_EQ(Board->Result(), Outcome::Won);
}

TEST_F(GameItemsTest, TheThunderboltForgetsTheColumnsOfTheLastGame) {
    Start({{Kind::Plain, 2, 5, 90}});
    EXPECT_FALSE(World().IsAllZeroHighestBrickVertHP());
    // Row 14 is above the screen and does not count, so a column that is not zero could only be
    // left from the first game.
    Start({{Kind::Plain, 7, 14, 5}});
    EXPECT_TRUE(World().IsAllZeroHighestBrickVertHP());
}

}  // namespace
}  // namespace orvalin::board
