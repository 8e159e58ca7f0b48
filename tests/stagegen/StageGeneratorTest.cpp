/*
 * Tests that the generators repeat themselves for a seed, and that the shipped maps keep their
 * order of teaching, their variety and their reach. The seed test runs the generators and compares
 * their maps as one text. The other tests generate nothing: they load the map set stored with the
 * assets and walk its stages or endless blocks.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/maps/MapChecks.hpp"
#include "content/maps/MapSet.hpp"
#include "content/maps/MapWriter.hpp"
#include "stagegen/EndlessGenerator.hpp"
#include "stagegen/StageGenerator.hpp"

namespace orvalin::stagegen {
namespace {

using content::Map;

std::string Generate(std::uint32_t seed) {
    std::vector<Map> stages;
    GenerateStages(stages, 60, {}, seed);
    std::string text;
    for (const Map& stage : stages) text += FormatMap(stage);
    for (const Map& block : GenerateEndless(seed)) {
        CheckMap(block);
        text += FormatMap(block);
    }
    return text;
}

std::set<Kind> KindsIn(const Map& map) {
    std::set<Kind> kinds;
    map.ForEachCell([&](const Cell& cell, int, int) { kinds.insert(cell.What); });
    return kinds;
}

/// The four triangles are one lesson, as are the two ends of a warp and the helpings of several balls.
Kind LessonOf(Kind kind) {
    // The ranges rest on the order of Kind's values: a kind put between BottomLeft and TopRight
    // would pass as a triangle and not count as a lesson of its own.
    if (kind >= Kind::BottomLeft && kind <= Kind::TopRight) return Kind::BottomLeft;
    if (kind >= Kind::TwoBalls && kind <= Kind::FiveBalls) return Kind::TwoBalls;
    return kind == Kind::WarpExit ? Kind::WarpEntry : kind;
}

TEST(StageGenerator, TheSeedAloneDecidesTheMaps) {
    EXPECT_EQ(Generate(7), Generate(7));
    EXPECT_NE(Generate(7), Generate(8));
}

class ShippedMaps : public testing::Test {
protected:
    const content::MapSet _maps = content::LoadMapSet(ORVALIN_ASSETS "/stages");
};

TEST_F(ShippedMaps, TheFirstSixtyStagesTeachEveryKindOneAtATime) {
    std::set<Kind> seen{Kind::Empty, Kind::Covered};
    std::set<Kind> taught = seen;
    for (int index = 0; index < 60; ++index) {
        const std::size_t before = taught.size();
        for (const Kind kind : KindsIn(_maps.Stages[index])) {
            // A stage that first shows both ends of a warp adds two kinds to `seen` but one to
            // `taught`, so it stays within the limit.
            seen.insert(kind);
            taught.insert(LessonOf(kind));
        }
        EXPECT_LE(taught.size(), before + 1) << "stage " << index + 1;
        // A stage with a group B map may bring no new lesson, and that map may use only kinds
        // already seen, this stage's own included.
        if (!_maps.GroupB.contains(index)) continue;
        EXPECT_EQ(taught.size(), before) << "group B misses the lesson of stage " << index + 1;
        for (const Kind kind : KindsIn(_maps.GroupB.at(index))) EXPECT_TRUE(seen.contains(kind)) << index + 1;
    }
    for (const content::LegendEntry& entry : content::Legend()) {
        EXPECT_TRUE(seen.contains(entry.What))
            << "\"" << entry.Symbol << "\" (" << content::IdOf(entry.What)
            << ") has a symbol in the brick table, so it must be introduced in one of the first 60 stages, the "
               "hand-drawn ones";
    }
}

TEST_F(ShippedMaps, NoTwoStagesAreAlikeAndNeighboursAreOfDifferentFamilies) {
    ASSERT_GE(_maps.Stages.size(), 500U);
    // Pairs within the first 60 stages are not compared, but every later stage is held against all
    // before it: 122,980 pairs for 500 stages.
    for (std::size_t index = 60; index < _maps.Stages.size(); ++index) {
        const Map& stage = _maps.Stages[index];
        EXPECT_NE(stage.Notes, _maps.Stages[index - 1].Notes) << stage.File;
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            ASSERT_GE(Difference(stage, _maps.Stages[earlier]), kLeastDifference) << stage.File << ", " << earlier + 1;
        }
    }
}

TEST_F(ShippedMaps, EndlessBlocksCoverAThousandTurnsWithAnExtraBallInMostRows) {
    EXPECT_EQ(_maps.Endless.back().Turns.Second, 1000);
    for (const Map& block : _maps.Endless) {
        int extraBalls = 0;
        block.ForEachCell([&](const Cell& cell, int, int) { extraBalls += cell.What == Kind::OneBall ? 1 : 0; });
        // A block 8 rows high needs at least 5 OneBall cells, since 2 * 4 is not above 8.
        EXPECT_GT(2 * extraBalls, block.Height()) << block.File;
    }
}

}  // namespace
}  // namespace orvalin::stagegen
