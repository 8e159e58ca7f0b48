/*
 * Sets off bombs, lasers, shields, thunder items and collectibles, and checks which cells they
 * reach and when their effects land. Many tests call Touch on a cell in place of a shot and then
 * step single frames, which separates what a hit does at once from what follows later. Others play
 * a full turn, because lasers and shields also depend on the ball's way back, the drop and the
 * turn count. Effects draw their objects from pools, and the tests check that these come back.
 */
#include "BoardTest.hpp"
#include "board/effects/LightningLineEffect.hpp"
#include "board/world/CellArea.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/ObjectPool.hpp"

namespace orvalin::board {
namespace {

using data::GridCoordinate;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using SpecialBricksTest = BoardTest;

// IDs of the collectibles that Coin and Mana bricks burst into, not of those bricks themselves.
constexpr char kCoin[] = "BLK048";
constexpr char kMana[] = "BLK049";

TEST_F(SpecialBricksTest, EachBombAndLaserReachesItsOwnShape) {
    struct Case {
        Kind Bomb;
        Kind Laser;
        // Takes the offset from the centre. For the X shape, (5, 10) is 2 and -2 away from (3, 12)
        // and is reached, while (5, 11) is not.
        bool (*Reaches)(int dx, int dy);
    };
    const Case cases[] = {
        {Kind::RoundBomb, Kind::RoundLaser, [](int dx, int dy) { return std::abs(dx) <= 1 && std::abs(dy) <= 1; }},
        {Kind::VerticalBomb, Kind::VerticalLaser, [](int dx, int) { return dx == 0; }},
        {Kind::HorizontalBomb, Kind::HorizontalLaser, [](int, int dy) { return dy == 0; }},
        {Kind::PlusBomb, Kind::PlusLaser, [](int dx, int dy) { return dx == 0 || dy == 0; }},
        {Kind::XBomb, Kind::XLaser, [](int dx, int dy) { return std::abs(dx) == std::abs(dy); }},
    };
    // Row 12 is the highest row that effects reach, so this centre also shows that row 13 above it
    // stays untouched.
    constexpr GridCoordinate kCentre{3, 12};
    for (const Case& shape : cases) {
        for (const Kind kind : {shape.Bomb, shape.Laser}) {
            Layout layout;
            // Fills all 11 columns of rows 2 to 13. The centre cell gets a plain brick too, with
            // the special one listed after it, and the check below skips that cell.
            for (int i = 0; i < 11 * 12; ++i) layout.push_back({Kind::Plain, i % 11, 2 + i / 11, 5});
            layout.push_back({kind, kCentre.X, kCentre.Y});
            Start(layout);
            Touch(kCentre.X, kCentre.Y);
            Board->Frames(1);

            for (const Placed& brick : layout) {
                if (GridCoordinate{brick.Column, brick.Row} == kCentre) continue;
                const bool isReached =
                    brick.Row <= 12 && shape.Reaches(brick.Column - kCentre.X, brick.Row - kCentre.Y);
                // Bricks start with 5 hit points. A bomb leaves 0 whatever the brick had, a laser
                // takes 1 and leaves 4, and a cell out of reach keeps 5.
                ASSERT_EQ(HitPointsAt(brick.Column, brick.Row), isReached ? (kind == shape.Bomb ? 0 : 4) : 5)
                    << content::IdOf(kind) << " at " << brick.Column << ", " << brick.Row;
            }
        }
    }
}

TEST(CellAreaTest, KeepsToTheBoardButForTheCentresOwnRow) {
    const auto cells = [](AreaShape shape, GridCoordinate centre) {
        const CellArea area(shape, centre, 13);
        return std::vector(area.begin(), area.end());
    };
    // Of the eight neighbours of a corner only three are on the board, and the centre itself is
    // left out.
    EXPECT_THAT(cells(AreaShape::Round, {0, 0}),
                ElementsAre(GridCoordinate{1, 0}, GridCoordinate{0, 1}, GridCoordinate{1, 1}));
    // Row 20 is above the 13 rows, yet the centre's own row still counts: 11 columns less the
    // centre make 10.
    EXPECT_THAT(cells(AreaShape::Horizontal, {4, 20}), SizeIs(10));
}

TEST_F(SpecialBricksTest, ABombSparesSteelClosedShieldsAndItemsAndSetsOffTheNextAFrameLater) {
    // Hit points do not protect a brick from a bomb: the anchor and the second bomb go with 500
    // each. The second bomb's column is struck one frame later, so (5, 10) outlives the first
    // frame.
    Start({{Kind::HorizontalBomb, 0, 6},
           {Kind::Steel, 1, 6},
           {Kind::Shield, 2, 6},
           {Kind::Fan, 3, 6},
           {Kind::Anchor, 7, 6, 500},
           {Kind::VerticalBomb, 5, 6, 500},
           {Kind::Plain, 5, 10, 500}});
    Touch(0, 6);
    Board->Frames(1);
    EXPECT_TRUE(At(1, 6) && At(2, 6) && At(3, 6) && At(5, 10));
    EXPECT_FALSE(At(7, 6) || At(5, 6));
    Board->Frames(1);
    EXPECT_FALSE(At(5, 10));
}

// The starting row and the turn decide together. The shield from row 8 is closed on turn 0 and
// open on turn 1, and the one from row 9 the other way round. The current row would not do, since
// 8 + 0 and 7 + 1 give the same sum and the shield would never change.
TEST_F(SpecialBricksTest, AShieldOpensEveryOtherTurnByTheRowItAppearedIn) {
    Start({{Kind::Shield, 1, 8, 9}, {Kind::Shield, 2, 9, 9}});
    const auto strikeBoth = [&](int turn) {
        Touch(1, 8 - turn);
        Touch(2, 9 - turn);
        return std::vector{HitPointsAt(1, 8 - turn), HitPointsAt(2, 9 - turn)};
    };
    EXPECT_THAT(strikeBoth(0), ElementsAre(9, 8));
    EXPECT_TRUE(At(1, 8)->TheAnimator->IsIn("Base Layer.On"));
    Board->PlayTurn(0);
    EXPECT_THAT(strikeBoth(1), ElementsAre(8, 8));
    EXPECT_TRUE(At(1, 7)->TheAnimator->IsIn("Base Layer.Off"));
}

TEST_F(SpecialBricksTest, AHitFlashesFromTheColourThatTheBrickHadBeforeIt) {
    Start({{Kind::Plain, 5, 6, 2}, {Kind::Plain, 0, 6, 1}});
    const SpriteRenderer& body = *At(5, 6)->TheRenderers.at(0);
    // A copy, because body is a reference and the touch changes its tint.
    const Color before = body.Tint;
    Touch(5, 6);
    ASSERT_NE(body.Tint, before) << "a weaker brick has another colour";

    Board->Frames(1);
    // The flash takes 0.1 seconds to reach the trigger colour, so a frame of 0.02 seconds would
    // cover a fifth of the way.
    const Color expected = Lerp(before, BoardScene::Instance().TriggerColor, Board->FrameSeconds / 0.1f);
    EXPECT_NEAR(body.Tint.r, expected.r, 1e-4f);
    EXPECT_NEAR(body.Tint.g, expected.g, 1e-4f);
    EXPECT_NEAR(body.Tint.b, expected.b, 1e-4f);
}

TEST_F(SpecialBricksTest, ALaserFiresForEveryBallHitsABigBrickOnceAndGoesAtTheDrop) {
    // One ball crosses the laser twice. The big brick fills two cells of the row but loses one
    // point per firing, so 50 becomes 48 and not 46. The laser that fired is removed at the drop,
    // while the unused one moves down.
    Start({{Kind::HorizontalLaser, 5, 6}, {Kind::Big2x1, 1, 6, 50}, {Kind::XLaser, 9, 9}}, 1);
    Board->PlayTurn(0);
    EXPECT_EQ(HitPointsAt(1, 5), 48) << "once on the way up, once on the way down";
    EXPECT_FALSE(At(5, 5));
    EXPECT_TRUE(At(9, 8));
}

TEST_F(SpecialBricksTest, ALaserFiresAgainForABallThatComesBackFromTheBrickAboveIt) {
    for (const bool isCovered : {false, true}) {
        SCOPED_TRACE(isCovered ? "under a brick" : "in the open");
        Layout layout{{Kind::HorizontalLaser, 5, 6}, {Kind::Plain, 0, 6, kTough}};
        // With a brick directly above, the ball turns back almost at once, and its return must
        // still count as a new pass.
        if (isCovered) layout.push_back({Kind::Plain, 5, 7, kTough});
        Start(layout);
        Board->PlayTurn(0);
        EXPECT_EQ(kTough - HitPointsAt(0, 5), 2) << "once on the way up, once on the way down";
    }
}

TEST_F(SpecialBricksTest, AThunderItemStrikesTheSameFiveBricksAllTurn) {
    Layout layout{{Kind::Thunder, 5, 4}};
    for (int x = 0; x < 11; ++x) layout.push_back({Kind::Plain, x, 9, 10});
    Start(layout);
    // Three touches strike the same five bricks, so five go from 10 to 7 and six keep 10. The test
    // counts values because it does not matter which five were chosen.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Touch(5, 4), ReflectType::PassThrough);
        Board->Frames(1);
    }
    std::multiset<int> left;
    for (int x = 0; x < 11; ++x) left.insert(HitPointsAt(x, 9));
    EXPECT_EQ(left.count(7), 5U);
    EXPECT_EQ(left.count(10), 6U);

    const SceneObject& pool = BoardScene::Instance().EffThunderLinePool->Object();
    const std::size_t size = BoardScene::Instance().EffThunderLinePool->Size();
    // Idle lines are children of the pool, so the difference is the number in use: 3 touches times
    // 5 bricks.
    EXPECT_EQ(size - pool.ChildCount(), 15U);
    RunFor(0.2f);
    EXPECT_EQ(pool.ChildCount(), size);
}

TEST_F(SpecialBricksTest, LightningThatCannotReachItsTargetStillEnds) {
    auto& effect = *BoardScene::Instance().EffThunderLinePool->Spawn({0, 0}).Get<LightningLineEffect>();
    // The target is about 1.41 away, so an arc of 5 steps past it. The line must still stop within
    // 100 points and end exactly on the target.
    effect.arcLength = 5;
    effect.Init({0, 0}, {1, 1}, 0.1f, {}, 0);
    Board->Frames(1);
    EXPECT_THAT(effect.TheLineRenderer->Points, SizeIs(AllOf(Ge(3U), Le(100U))));
    EXPECT_EQ(effect.TheLineRenderer->Points.back(), Vec2(1, 1));
}

TEST_F(SpecialBricksTest, CoinAndManaBricksBurstIntoFreeCellsAboveTheBottomRows) {
    // Numbers and landing cells vary, so the burst is repeated.
    for (int round = 0; round < 10; ++round) {
        Start({{Kind::Coin, 4, 2}, {Kind::Mana, 5, 2}, {Kind::Big3x3, 3, 3, 5}});
        Touch(4, 2);
        Touch(5, 2);
        RunFor(0.6f);
        EXPECT_THAT(BricksOf(kCoin), SizeIs(AllOf(Ge(3U), Le(5U))));
        EXPECT_THAT(BricksOf(kMana), SizeIs(AllOf(Ge(4U), Le(7U))));
        for (const auto& brick : World().AllBricks) {
            EXPECT_GE(brick->VertIndex, 2);
            EXPECT_EQ(brick, World().BrickAt(brick->Cell()));
        }
        // The 3x3 brick covers columns and rows 3 to 5; no collectible may take over its far
        // corner.
        EXPECT_EQ(World().BrickAt({5, 5}), At(3, 3));
    }
}

TEST_F(SpecialBricksTest, TheDropWaitsForBombsAndBursts) {
    // The first bomb's row sets off the second, whose column breaks the coin brick, which then
    // bursts. Gathering ends the volley while this chain is still running, and the drop has to
    // wait for it.
    Start({{Kind::HorizontalBomb, 0, 6}, {Kind::VerticalBomb, 9, 6}, {Kind::Coin, 9, 9}, kBystander});
    Board->Shoot(0);
    Touch(0, 6);
    World().GatherBalls();
    ASSERT_TRUE(Board->WaitUntilReady());
    EXPECT_EQ(World().TheBTStageAppearanceParam.DestroyedObjectiveBlockCount, 3);

    const std::vector<ObjectBrick*> coins = BricksOf(kCoin);
    ASSERT_THAT(coins, SizeIs(Ge(3U)));
    for (const ObjectBrick* coin : coins) {
        EXPECT_NEAR(Length(coin->Object().Position() - CellPosition(coin->Cell())), 0, 1e-4);
        EXPECT_TRUE(coin->TheCollider->IsEnabled());
    }
}

TEST_F(SpecialBricksTest, CollectiblesArePaidOnArrivalUnlessTheBoardEndsFirst) {
    const Layout layout{{kLooseCoin, 2, 6}, {kLooseMana, 3, 6}, {Kind::OneBall, 4, 6}, kBystander};
    for (const bool endsEarly : {true, false}) {
        Start(layout);
        for (const int column : {2, 3, 4}) Touch(column, 6);
        EXPECT_EQ(World().BrickAt({2, 6}), nullptr);
        // The reward arrives between 0.7 and 0.9 seconds after the touch, so ending the world here
        // catches it in flight and pays nothing.
        RunFor(0.7f);
        EXPECT_EQ(Game().CollectCoinCount, 0);
        if (endsEarly) World().TerminateWorld();
        RunFor(0.2f);

        EXPECT_EQ(Game().CollectCoinCount, endsEarly ? 0 : 1);
        EXPECT_EQ(Game().ManaTotalCount, endsEarly ? 0 : 4);
        EXPECT_EQ(World().Score, 0);
        // Of the four bricks placed, the coin and the mana are gone.
        EXPECT_EQ(BoardScene::Instance().BricksTransform->ChildCount(), endsEarly ? 0U : 2U);
        const ObjectPool& trails = *BoardScene::Instance().EffFlyTrailPool;
        EXPECT_EQ(trails.Object().ChildCount(), trails.Size());
    }
    // The last round left 4 mana; five more would make 9, but the total stops at 7.
    for (int i = 0; i < 5; ++i) Game().OnEndGetMana(1);
    EXPECT_EQ(Game().ManaTotalCount, 7);
}

}  // namespace
}  // namespace orvalin::board
