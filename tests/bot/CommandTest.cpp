/*
 * Checks the parts behind the bot's command: lists of stages, results delivered in order from
 * parallel jobs, and the line and plot that sum up a stage's games.
 */
#include <gmock/gmock.h>

#include <future>

#include "bot/Parallel.hpp"
#include "bot/Plot.hpp"
#include "bot/StageList.hpp"
#include "bot/Trial.hpp"

namespace orvalin::bot {
namespace {

using testing::ElementsAre;

TEST(BotCommand, ReadsListsOfStages) {
    // The result is sorted, and 3, which is named twice, appears once.
    EXPECT_THAT(ParseStageList("9,2-4,3", 9), ElementsAre(2, 3, 4, 9));
    for (const char* bad : {"", "0-3", "5-10", "4-2", "1,", "1-", "-1", "one", "1-2-3"}) {
        EXPECT_THROW(ParseStageList(bad, 9), std::invalid_argument) << bad;
    }
}

TEST(BotCommand, DeliversResultsInOrderUpToTheFirstFailure) {
    std::promise<void> secondIsDone;
    const auto job = [&](int index) {
        // Job 0 waits for job 1, which takes both workers at once and makes the results ready out
        // of order.
        if (index == 0) secondIsDone.get_future().wait();
        if (index == 1) secondIsDone.set_value();
        if (index == 3) throw std::runtime_error("lost");
        return std::to_string(index);
    };
    std::vector<std::string> lines;
    EXPECT_THROW(RunInOrder(6, 2, job, [&](int, const std::string& line) { lines.push_back(line); }),
                 std::runtime_error);
    EXPECT_THAT(lines, ElementsAre("0", "1", "2"));
}

TEST(BotCommand, ReportsTheBestScoreAndMedianTurnsAndCoinsOfTheWinsAndPlotsThem) {
    const Stage stage{.Row = {.DataIndex = 6, .Star2Score = 100, .Star3Score = 200}};
    // Turns and coins are those of the wins: 9, 5 and 6 have the median 6, and 3, 4 and 0 the
    // median 3. The lost game's 500 is no best score, but its volley of 7 is the longest.
    const std::string line = DescribeStage(
        stage, {{{true, 90, 9, 4, 3}, {false, 500, 3, 7, 5}, {true, 200, 5, 2, 4}, {true, 150, 6, 2, 0}}});
    EXPECT_EQ(
        line,
        R"({"stage":7,"plays":4,"wins":3,"best":200,"star2":100,"star3":200,"turns":6,"threeStarWins":1,"coins":3,"longestVolley":7})");
    EXPECT_THAT(PlotDifficulty(line, line), testing::StartsWith("<svg"));
    EXPECT_ANY_THROW(PlotDifficulty("", line));
}

}  // namespace
}  // namespace orvalin::bot
