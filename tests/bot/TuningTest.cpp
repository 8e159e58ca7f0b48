/*
 * Checks how stages are tuned: the search for a limit, the pressure along the stages, the choice
 * of star scores, and a whole tuning run on a hopeless map.
 */
#include <gmock/gmock.h>

#include "bot/LimitSearch.hpp"
#include "bot/Pressure.hpp"
#include "bot/Tuner.hpp"
#include "content/maps/MapChecks.hpp"
#include "content/maps/MapReader.hpp"
#include "content/tables/BrickTable.hpp"

namespace orvalin::bot {
namespace {

using testing::FieldsAre;

TunedStage Tune(const std::string& rows, int number) {
    return TuneStage(content::ParseMap("balls 15\nstars 1 2\n" + rows, "stage.txt"), number,
                     content::ReadBricks(ORVALIN_ASSETS "/tables/bricks.toml"), {ORVALIN_RESOURCES}, 6);
}

TEST(Tuning, TheSearchFindsALimitFarFromItsFirstGuessDespiteAFluke) {
    for (const double limit : {0.1, 0.7, 6.0}) {
        LimitSearch search;
        // A game is won while the estimate is below the limit, except that game 8 reports the
        // opposite. The estimate still has to end within 15 percent of the limit.
        for (int game = 0; game < 14; ++game)
            search.Record(search.Estimate(), (search.Estimate() < limit) != (game == 8));
        EXPECT_NEAR(search.Estimate() / limit, 1, 0.15) << limit;
    }
}

TEST(Tuning, PressureRisesInWaves) {
    for (int peak = 10; peak < 500; peak += 10) {
        // Stage 11 has to press less than stage 10, and stage 20 more than stage 10.
        EXPECT_LT(PressureOf(peak + 1), PressureOf(peak)) << peak;
        EXPECT_GT(PressureOf(peak + 10), PressureOf(peak)) << peak;
    }
    EXPECT_EQ(PressureOf(510), PressureOf(500));
}

TEST(Tuning, ThreeStarsAreReachedButNotByMostEvenWhereScoresTie) {
    // Seven of the eight games reach 450, and two reach 710. In the next case all eight reach 300,
    // so the third star goes to 305, which one game reaches; 220 stays under three quarters of
    // that, 228.75.
    EXPECT_THAT(ChooseStarScores({400, 455, 500, 520, 600, 640, 715, 900}), FieldsAre(450, 710, 0));
    EXPECT_THAT(ChooseStarScores({300, 300, 300, 300, 300, 300, 300, 305}), FieldsAre(220, 305, 0));
    EXPECT_THAT(ChooseStarScores({800}), FieldsAre(600, 800, 0));
    // The two-star marker keeps clear of the others on the score bar.
    EXPECT_THAT(ChooseStarScores({20, 30, 400, 400, 400, 400, 400, 400}), FieldsAre(100, 400, 0));
}

TEST(Tuning, AHopelessStageBecomesWinnableAndKeepsItsProportions) {
    const TunedStage tuned = Tune("6 | . 800 . 800 . (1) . 800 . 800 .\n5 | . . 400 . . . . . 400 . .", 41);
    EXPECT_NO_THROW(CheckMap(tuned.Text));
    EXPECT_LT(tuned.Text.At(1, 6).HitPoints, 80);
    // The map starts with 800 and 400, and the ratio of two to one has to survive, give or take 1
    // for rounding.
    EXPECT_NEAR(tuned.Text.At(1, 6).HitPoints, 2 * tuned.Text.At(2, 5).HitPoints, 1);
    EXPECT_EQ(tuned.Text.At(5, 6).HitPoints, 1);
    EXPECT_GE(tuned.Proof.Wins(), 4);
    EXPECT_GE(tuned.Proof.BestScore(), tuned.Text.Stars.Second);
}

}  // namespace
}  // namespace orvalin::bot
