/*
 * Checks endless play: how strong the bricks of a turn are, how the rows of a block are shuffled
 * and dealt out to turns, and how a game grows, is lost and loads its maps. The rules for rows and
 * hit points are called directly with small inputs, while whole games run on a board whose shared
 * table UseShortTable has replaced. It waits for the maps to load before it does so.
 */
#include <numeric>

#include "BoardTest.hpp"
#include "board/BoardScreens.hpp"
#include "board/world/EndlessRows.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::board {
namespace {

using testing::ElementsAre;

class EndlessTest : public BoardTest {
protected:
    static data::InfinityStageDataCollection& Table() {
        return data::DataManager::Instance().RawInfinityStageDataCollection;
    }

    /// Leaves one block for turns 1 to 3, whose every row has a plain brick in column 0 and a double one in column 1.
    void UseShortTable() {
        Board->RunUntil(GameManager::AreInfinityMapsLoaded);
        Layout layout;
        // The rows are all alike, so shuffling them changes nothing a test can see. The points 1
        // and 2 act as factors of the turn's own hit points.
        for (int row = 0; row < 13; ++row)
            layout.insert(layout.end(), {{Kind::Plain, 0, row}, {Kind::Plain, 1, row, 2}});
        Table().DataArray = {{.TurnMin = 1, .TurnMax = 3, .MapData = MapOf(layout)}};
    }
};

TEST(EndlessHitPointsTest, FollowTheTurnGiveOrTakeATwentieth) {
    // The figures fit halves rounded to even: a twentieth of 30 is 1.5, and 28.5 and 31.5 become
    // 28 and 32, while 47.5 and 52.5 for turn 50 become 48 and 52. Turn 0 is raised to 1.
    for (const auto& [turn, low, high] :
         {std::array{0, 1, 1}, {10, 10, 10}, {20, 19, 21}, {30, 28, 32}, {50, 48, 52}}) {
        EXPECT_EQ(HitPointsOfTurn(turn, false), low);
        EXPECT_EQ(HitPointsOfTurn(turn, true), high);
    }
}

TEST_F(EndlessTest, EveryRowIsPlayedOnceInChunksOfTwoOrThree) {
    bool wasShuffled = false;
    for (int rowCount = 2; rowCount < 30; ++rowCount) {
        data::InfinityStageData block{.MapData = data::StageMapData{.TheBlockDatas = {11, rowCount}}};
        ShuffleRows(block);
        std::vector<int> rows(rowCount);
        std::iota(rows.begin(), rows.end(), 0);
        EXPECT_THAT(block.MapLineIndexList, testing::UnorderedElementsAreArray(rows));
        EXPECT_THAT(block.MapLineBeginIndexList, testing::Each(testing::Key(testing::AnyOf(2, 3))));
        // A shuffle may give back the old order, most easily with 2 rows, so one change over all
        // the row counts is enough.
        wasShuffled = wasShuffled || block.MapLineIndexList != rows;
    }
    EXPECT_TRUE(wasShuffled);
}

TEST_F(EndlessTest, ATurnTakesItsRowFromItsBlockAndTheLastBlockRepeats) {
    Table().DataArray = {{.TurnMin = 1, .TurnMax = 2, .MapLineIndexList = {11, 10}},
                         {.TurnMin = 3, .TurnMax = 5, .MapLineIndexList = {22, 20, 21}}};
    std::vector<int> rows(7);
    // Turns count from 0 but TurnMin from 1, so turn 2 opens the second block. Turns 5 and 6 lie
    // past its TurnMax and begin its rows again.
    for (int turn = 0; turn < 7; ++turn) rows[turn] = RowOfTurn(BlockOfTurn(Table(), turn), turn);
    EXPECT_THAT(rows, ElementsAre(11, 10, 22, 20, 21, 22, 20));
}

TEST_F(EndlessTest, GrowsByARowATurnUntilItIsLostAndReportsNothing) {
    UseShortTable();
    Game().AddSingleTurnBall(50);
    ASSERT_TRUE(Board->StartEndless());
    EXPECT_EQ(Game().BallCount, 1);
    EXPECT_EQ(World().TurnCount, 0);
    EXPECT_EQ(HitPointsAt(0, 12), 1);

    while (Board->PlayTurn(0) == Outcome::Playing) {
        EXPECT_EQ(HitPointsAt(0, 12), World().InfinityBlockHP);
        EXPECT_EQ(HitPointsAt(1, 12), 2 * World().InfinityBlockHP);
    }
    // The first row starts at row 12 and comes down one row a turn, so it reaches row 0 at turn
    // 12.
    EXPECT_EQ(World().TurnCount, 12);

    ASSERT_EQ(Board->AnswerLastChance(true), Outcome::Playing);
    Board->Frames(1);
    EXPECT_EQ(World().TurnCount, 12);
    // With two bricks to a row, ten rows are left standing.
    EXPECT_EQ(World().AllBricks.size(), 20U);

    while (Board->PlayTurn(0) == Outcome::Playing) continue;
    EXPECT_EQ(Board->AnswerLastChance(false), Outcome::Lost);
    EXPECT_THAT(Services().Reports, testing::IsEmpty());
}

TEST_F(EndlessTest, TheThunderboltNeverEndsIt) {
    UseShortTable();
    Board->StartEndless();
    World().ExecuteGameItem(3);
    World().ExecuteGameItem(3);
    Board->Frames(2);
    EXPECT_THAT(World().AllBricks, testing::IsEmpty());
    EXPECT_TRUE(Board->IsTurnReady());
}

TEST_F(EndlessTest, ItsButtonComesOnOnlyWhenEveryMapHasLoaded) {
    struct Menu : BoardScreens {
        explicit Menu(std::vector<bool>& states) : States(states) {}
        void SetInfinityModeInteractable(bool isInteractable) override { States.push_back(isInteractable); }
        std::vector<bool>& States;
    };
    std::vector<bool> states;
    BoardScreens::Install(std::make_unique<Menu>(states));
    RunFor(1);
    EXPECT_THAT(states, ElementsAre(false, true));

    states.clear();
    Restart({});
    BoardScreens::Install(std::make_unique<Menu>(states));
    // Set before the first frame runs, so that loading meets the bad path.
    Table().DataArray.back().MapFilePath = "missing";
    RunFor(1);
    Game().StartGameModeInfinity();
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_EQ(World().TheState, State::None);
    EXPECT_EQ(TakeErrors().size(), 2U);
}

}  // namespace
}  // namespace orvalin::board
