/*
 * Has the bot play a selection of stages and an endless game, and checks wins, stars and numbers
 * of turns against broad limits. Careful aim has to earn three stars, while random aim has to win
 * the early stages and lose most of the late ones. Equal seeds have to give equal games.
 */
#include <gmock/gmock.h>

#include "bot/Trial.hpp"

// A sample of the shipped stages on the real board. scripts/soak plays them all.
namespace orvalin::bot {
namespace {

const bot::Setup kCareful{ORVALIN_RESOURCES, Player::Careful};
const bot::Setup kRandom{ORVALIN_RESOURCES, Player::Random};

Stage StageNumbered(int number, bool isGroupB = false) {
    // Stages are numbered from 1 and the list from 0; at() throws for a number outside it.
    return LoadStages(ORVALIN_RESOURCES, isGroupB).at(number - 1);
}

class StageSample : public testing::TestWithParam<int> {};

TEST_P(StageSample, IsWonWithThreeStarsInAFairNumberOfTurns) {
    const Stage stage = StageNumbered(GetParam());
    Trial trial = RunTrial(stage, kCareful, 3);
    EXPECT_TRUE(PlayForThreeStars(trial, stage, kCareful));
    EXPECT_THAT(trial.MedianTurns(), testing::AllOf(testing::Ge(3), testing::Le(25)));
}

// Among them a tall map, anchors, a warp, big bricks, and the last peak.
INSTANTIATE_TEST_SUITE_P(Stages, StageSample, testing::Values(30, 42, 51, 55, 137, 500));

TEST(Sample, AnyAimWinsTheFirstFiveStages) {
    for (int number = 1; number <= 5; ++number) {
        // Stage 4 is taken from group B, the others from group A.
        const Trial trial = RunTrial(StageNumbered(number, number == 4), {ORVALIN_RESOURCES, Player::Random, 77}, 6);
        EXPECT_GE(trial.Wins(), 5) << number;
        EXPECT_LE(trial.MedianTurns(), number == 1 ? 5 : 8) << number;
    }
}

TEST(Sample, RandomAimLosesMostLateStages) {
    int wins = 0;
    // Steps of 43 give ten stages, 105, 148 and so on to 492, of which at most three may be won.
    for (int number = 105; number <= 500; number += 43)
        wins += PlayStage(StageNumbered(number), kRandom, 0).Won ? 1 : 0;
    EXPECT_LE(wins, 3);
}

TEST(Sample, TheSeedAndThePlayDecideTheGame) {
    const Stage stage = StageNumbered(46);
    const auto play = [&](std::uint32_t seed, int number) {
        const GameResult game = PlayStage(stage, {ORVALIN_RESOURCES, Player::Careful, seed}, number);
        return std::tuple(game.Score, game.Turns, game.LongestVolley);
    };
    // Equal seed and number repeat all three figures; changing either one has to change at least
    // one of them.
    EXPECT_EQ(play(1, 0), play(1, 0));
    EXPECT_NE(play(1, 0), play(1, 1));
    EXPECT_NE(play(1, 0), play(2, 0));
}

TEST(Sample, AnEndlessGameLastsAndEnds) {
    const GameResult game = PlayEndless(kCareful, 0);
    EXPECT_FALSE(game.Won);
    EXPECT_THAT(game.Turns, testing::AllOf(testing::Ge(30), testing::Le(400)));
}

}  // namespace
}  // namespace orvalin::bot
