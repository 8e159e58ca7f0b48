/*
 * Plays small boards to a win, a loss or an offered last chance, then checks what the end of a
 * game leaves in the player's records, medals, reports and milestones. Win and Lose lay out
 * bricks, shoot one volley at angle 0 and assert the wanted outcome. The player's records carry
 * over from one such game to the next within a test, so the order of the games decides the
 * expected values. Some tests also check that a win waits for coins still in flight.
 */
#include <limits>

#include "BoardTest.hpp"
#include "board/game/StageRecords.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Animator.hpp"

namespace orvalin::board {
namespace {

constexpr int kThunderbolt = 3;

class GameOverTest : public BoardTest {
protected:
    // Index and ID are set together so that they name the same stage; at() throws for an index
    // outside the table. Call this before Win or Lose, whose games are played on Stage.
    void UseStage(int index) {
        Stage.DataIndex = index;
        Stage.ID = data::DataManager::Instance().RawStageDataCollection.DataArray.at(index).ID;
    }

    /// One brick is worth one star, two are worth two, and three three.
    void Win(int brickCount) {
        // The bricks stand in the path of a straight shot. The first scores 10 and the next ones
        // 15 and 20, which makes 10, 25 or 45 in total.
        Layout layout;
        for (int i = 0; i < brickCount; ++i) layout.push_back({Kind::Plain, 5, 8 + i});
        Start(layout, 3);
        ASSERT_EQ(Board->PlayTurn(0), Outcome::Won);
    }

    // The added brick stands at the side, out of the shot's way, and drops from row 1 to row 0,
    // which loses the game. The caller's bricks have dropped a row as well when this returns.
    void Lose(Layout layout = {}) {
        layout.push_back({Kind::Plain, 0, 1, 5});
        Start(layout);
        ASSERT_EQ(Board->PlayTurn(0), Outcome::LastChanceOffered);
    }
};

TEST(StarsTest, AThresholdCountsAsReached) {
    const data::StageData stage{.Star2Score = 1000, .Star3Score = 2000};
    for (const auto& [score, stars] : {std::pair{0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {2000, 3}}) {
        EXPECT_EQ(StarsOf(stage, score), stars) << score;
    }
}

TEST_F(GameOverTest, AStageWithoutObjectivesIsWonByItsFirstVolley) {
    Start({{Kind::Steel, 1, 5}, {Kind::Fan, 9, 5}});
    EXPECT_EQ(Board->PlayTurn(0), Outcome::Won);
    // The win comes before the turn is counted.
    EXPECT_EQ(World().TurnCount, 0);
}

TEST_F(GameOverTest, RecordsKeepTheBestStarsAndPayOnlyTheGain) {
    UseStage(2);
    // The first win pays 2 for its own stars and 2 more, matching one star for each of the two
    // earlier stages that it fills in. One star then gains nothing, and three stars pay 3 - 2 = 1.
    for (const auto& [stars, medals] : {std::pair{2, 2 + 2}, {1, 0}, {3, 1}}) {
        Win(stars);
        EXPECT_EQ(Board->Stars(), stars);
        EXPECT_EQ(Board->Medals(), medals);
    }
    EXPECT_EQ(User().ClearedStageCount(), 3);
    EXPECT_EQ(User().ClearRank(1), 1);
    EXPECT_EQ(User().ClearRank(2), 3);
    EXPECT_EQ(User().FindStageInfo(1)->ClearCount(), 1);
    EXPECT_EQ(User().FindStageInfo(2)->ClearCount(), 3);
}

TEST_F(GameOverTest, RecordsAtTheEndsOfTheirRangeStayThereAndPayWhatTheStageListShows) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    struct Case {
        int ClearCount, ClearRank, Stars, RankAfter, Medals;
    };
    // The stage list shows a rank below 0 as no stars, and one above 3 as three.
    for (const Case& saved : {Case{kMost, kLeast, 2, 2, 2}, Case{kLeast, kMost, 3, kMost, 0}, Case{kMost, 5, 1, 5, 0},
                              Case{kMost, -1, 3, 3, 3}}) {
        SCOPED_TRACE(fmt::format("count {}, rank {}", saved.ClearCount, saved.ClearRank));
        // Stage 0 needs a record before its values can be overwritten.
        Win(1);
        data::PackedUserStageInfo& record = *User().FindStageInfo(0);
        record.SetClearCount(saved.ClearCount);
        // A saved rank of -1 counts as 0, so three stars pay 3 and not 4. Subtracting the lowest
        // int itself from 2 would overflow.
        record.SetClearRank(saved.ClearRank);
        Win(saved.Stars);
        // The sum is taken only below the maximum, because adding 1 to the largest int is
        // undefined.
        EXPECT_EQ(record.ClearCount(), saved.ClearCount == kMost ? kMost : saved.ClearCount + 1);
        EXPECT_EQ(record.ClearRank(), saved.RankAfter);
        EXPECT_EQ(Board->Medals(), saved.Medals);
    }
}

TEST_F(GameOverTest, AMilestoneIsLoggedOnlyByTheFirstGameToReachIt) {
    User().SetLogValue(Constant::InventoryItemLogID_StageLastTouchIndex, 3);
    User().SetMainMenuFreeGold(true);
    UseStage(4);
    // Index 4 lies beyond the logged 3, so this win logs the milestone, numbered from one. The
    // second win adds none, though both games send a report.
    Win(2);
    Win(1);
    EXPECT_THAT(Services().Milestones, testing::ElementsAre("stage_0005"));
    EXPECT_FALSE(User().MainMenuFreeGold());

    ASSERT_EQ(Services().Reports.size(), 2U);
    const StageReport& report = Services().Reports.front();
    EXPECT_TRUE(report.IsSuccess);
    EXPECT_EQ(std::tuple(report.Level, report.Score, report.BallCount, report.DestroyedBlockCount, report.BallDataID),
              std::tuple(5, 25, 3, 2, "BAL001"));
}

TEST_F(GameOverTest, ALastChanceClearsThreeRowsSetsOffTheirBombsAndDropsNothing) {
    // After the drop the bomb is at (1, 2) and the plain brick above it at (1, 8). Clearing rows 0
    // to 2 sets the bomb off, and its column takes that brick too. The fan at (2, 2) is spared as
    // an item, and (3, 3) lies above the cleared rows.
    Lose({{Kind::VerticalBomb, 1, 3}, {Kind::Plain, 1, 9}, {Kind::Fan, 2, 3}, {Kind::Plain, 3, 4}});
    ASSERT_EQ(Board->AnswerLastChance(true), Outcome::Playing);
    // One turn for the volley and one for the last chance, which counts a turn without a drop.
    EXPECT_EQ(World().TurnCount, 2);
    EXPECT_EQ(World().AllBricks.size(), 2U);
    EXPECT_TRUE(At(2, 2) && At(3, 3));

    Board->PlayTurn(0);
    EXPECT_TRUE(At(3, 2));
}

TEST_F(GameOverTest, AWinByALastChanceIsRecordedButNotReportedAsOne) {
    Lose();
    EXPECT_EQ(Board->AnswerLastChance(true), Outcome::Won);
    EXPECT_EQ(User().ClearRank(0), 1);
    EXPECT_FALSE(Services().Reports.at(0).IsSuccess);
    EXPECT_EQ(Services().Reports.at(0).Record.LastChanceRealLogCount, 1);

    // The skipped drop must not carry over into a new game: the bystander goes from row 12 to 11.
    Start({kBystander});
    Board->PlayTurn(0);
    EXPECT_TRUE(At(0, 11));
}

TEST_F(GameOverTest, TheLastChancesPriceStopsRisingButEveryUseIsCounted) {
    // The bricks stand three rows apart, so clearing rows 0 to 2 spares the next one, which
    // reaches row 0 three turns later. The bystander keeps the game from being won.
    Lose({{Kind::Plain, 0, 4}, {Kind::Plain, 0, 7}, kBystander});
    for (int use = 0; use < 3; ++use) {
        while (Board->Result() == Outcome::Playing) Board->PlayTurn(0);
        ASSERT_EQ(Board->AnswerLastChance(true), Outcome::Playing);
    }
    EXPECT_EQ(User().LastPlayRecordInfo.LastChanceCount, 2);
    EXPECT_EQ(User().LastPlayRecordInfo.LastChanceRealLogCount, 3);
}

TEST_F(GameOverTest, LosingTheSameStageRaisesTheChanceOfMana) {
    UseStage(3);
    // Each loss adds 0.1 up to a limit of 0.5, which the fifth loss leaves unchanged. Another
    // stage starts again from 0.1.
    for (const float chance : {0.2f, 0.3f, 0.4f, 0.5f, 0.5f}) {
        Lose();
        ASSERT_EQ(Board->AnswerLastChance(false), Outcome::Lost);
        Board->StartStage(3);
        EXPECT_FLOAT_EQ(Game().ManaBrickCreateProb, chance);
    }
    EXPECT_EQ(User().ClearedStageCount(), 0);
    Board->StartStage(2);
    EXPECT_FLOAT_EQ(Game().ManaBrickCreateProb, 0.1f);
}

TEST_F(GameOverTest, AShieldLooksAsItActsAfterALastChanceHasCountedATurn) {
    // The shield is open after one turn and closed after two. From row 7 it outlives the last
    // chance, and one frame lets its animator follow.
    Lose({{Kind::Shield, 1, 8, 9}});
    const ObjectBrick& shield = *At(1, 7);
    ASSERT_FALSE(shield.IsInvulnerable());
    ASSERT_EQ(Board->AnswerLastChance(true), Outcome::Playing);
    Board->Frames(1);
    EXPECT_TRUE(shield.IsInvulnerable());
    EXPECT_TRUE(shield.TheAnimator->IsIn("Base Layer.On"));
}

TEST_F(GameOverTest, AWinWaitsForTheCoinsThatAreOnTheirWayToTheCounter) {
    Start({{Kind::Plain, 5, 2}, {kLooseCoin, 5, 1}});
    ASSERT_EQ(Board->PlayTurn(0), Outcome::Won);
    EXPECT_EQ(Game().CollectCoinCount, 1);
}

TEST_F(GameOverTest, SteelScoresWhenItGoesButNeverCountsTowardTheWin) {
    // Score 25 is 10 for one plain brick and 15 for the steel. The surviving plain brick keeps the
    // game going.
    Start({{Kind::Plain, 2, 5, 90}, {Kind::Steel, 2, 6}, {Kind::Plain, 8, 5, 80}});
    World().ExecuteGameItem(kThunderbolt);
    Board->Frames(3);
    EXPECT_EQ(Board->Result(), Outcome::Playing) << "by the thunderbolt";
    EXPECT_TRUE(Board->IsTurnReady());
    EXPECT_EQ(World().Score, 25);

    Lose({{Kind::Steel, 3, 2}, kBystander});
    EXPECT_EQ(Board->AnswerLastChance(true), Outcome::Playing) << "by a last chance";
    EXPECT_FALSE(At(3, 2));
    EXPECT_EQ(World().Score, 25);
}

TEST_F(GameOverTest, AWinBeforeTheShotWaitsForTheCoinsOnTheirWayToTheCounter) {
    for (const bool byBomb : {false, true}) {
        SCOPED_TRACE(byBomb ? "by a bomb that the thunderbolt set off" : "by the thunderbolt");
        Layout layout{{Kind::Plain, 2, 5, 90}, {kLooseCoin, 6, 6}};
        // The bomb shares the thunderbolt's column and takes the brick at (8, 4), so the win comes
        // from a later chain step.
        if (byBomb) layout.insert(layout.end(), {{Kind::HorizontalBomb, 2, 4}, {Kind::Plain, 8, 4, 80}});
        Start(layout);
        Touch(6, 6);
        World().ExecuteGameItem(kThunderbolt);
        ASSERT_TRUE(Board->RunUntil([&] { return Board->Result() != Outcome::Playing; }, 5));
        EXPECT_EQ(Board->Result(), Outcome::Won);
        EXPECT_EQ(Game().CollectCoinCount, 1);
    }
}

TEST_F(GameOverTest, AnEndlessGameTouchesTheFirstStageAndNoOther) {
    ASSERT_TRUE(Board->StartEndless());
    for (int game = 0; game < 2; ++game) {
        Game().OnGameOver(false);
        EXPECT_EQ(User().LogValue(Constant::InventoryItemLogID_StageLastTouchIndex), 0);
    }
}

}  // namespace
}  // namespace orvalin::board
