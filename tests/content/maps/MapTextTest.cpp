/*
 * Reads maps from text, checks them and writes them back. A map goes through ParseMap and then
 * CheckMap, and a bad one is refused with the file, the line and a reason. The tests cover the
 * round trip through FormatMap, the legend against the brick table, and the limits that stages and
 * endless blocks must keep.
 */
#include <gmock/gmock.h>

#include "content/common/ContentError.hpp"
#include "content/maps/MapChecks.hpp"
#include "content/maps/MapReader.hpp"
#include "content/maps/MapWriter.hpp"
#include "content/tables/BrickTable.hpp"
#include "data/constant/BrickKinds.hpp"

namespace orvalin::content {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

/// Rows from `top` down, each given by its first two cells.
std::string Rows(int top, std::initializer_list<std::string> rows) {
    std::string text;
    // The two given cells and nine dots make the 11 columns. The row number drops by one each
    // time, so two rows from 9 are numbered 9 and 8.
    for (const std::string& row : rows) text += std::to_string(top--) + " | " + row + " . . . . . . . . .\n";
    return text;
}

/// A stage whose first row is on line 3.
std::string Stage(int top, std::initializer_list<std::string> rows) {
    return "balls 5\nstars 10 20\n" + Rows(top, rows);
}

// Line counts from 1 and is the line that the message has to name; Reason is a part of the
// message, not all of it.
struct Refusal {
    std::string Text;
    int Line;
    std::string Reason;
};

void ExpectRefusals(MapUse use, std::initializer_list<Refusal> refusals) {
    for (const Refusal& bad : refusals) {
        EXPECT_THAT([&] { CheckMap(ParseMap(bad.Text, "map.txt", use)); },
                    ThrowsMessage<ContentError>(
                        AllOf(StartsWith("map.txt:" + std::to_string(bad.Line) + ": "), HasSubstr(bad.Reason))))
            << bad.Text;
    }
}

TEST(MapText, ReadsLikeTheBoardAndWritesBackUnchanged) {
    const std::string text = R"(# A note.
balls 30
stars 100 250
coin yes

13 |     7     .     .     .     .     .     .     .     .     .   (3)
12 |     .     =     =     .     .     .     .     .     .     .     .
11 |     .   B40     =  *|12   AS3   ### (z)@9     .     .     .     .
)";
    const Map map = ParseMap(text, "map.txt");
    // Rows count from 0, so a top row of 13 makes 14 rows, including those that the text leaves
    // out.
    EXPECT_EQ(map.Height(), 14);
    EXPECT_EQ(map.At(0, 13), (Cell{Kind::Plain, 7}));
    EXPECT_EQ(map.At(10, 13), (Cell{Kind::ThreeBalls, 1}));
    EXPECT_EQ(map.At(1, 11), (Cell{Kind::Big2x2, 40}));
    EXPECT_EQ(map.At(3, 11), (Cell{Kind::VerticalBomb, 12}));
    // The number after @ is the object index; the hit points, which the text does not give, are 1.
    EXPECT_EQ(map.At(6, 11), (Cell{Kind::Thunder, 1, 9}));
    EXPECT_NO_THROW(CheckMap(map));
    // The comparison is exact, so the note at the top and the spacing of the columns have to
    // survive too.
    EXPECT_EQ(FormatMap(map), text);
}

TEST(MapText, TheLegendIsTheBrickTables) {
    const data::BlockDataCollection bricks = ReadBricks(ORVALIN_ASSETS "/tables/bricks.toml");
    for (const LegendEntry& entry : Legend()) {
        EXPECT_EQ(KindOfSymbol(entry.Symbol), entry.What) << entry.Symbol;
        if (IsPlaced(entry.What)) {
            EXPECT_TRUE(bricks.Find(IdOf(entry.What))) << entry.Symbol;
        }
    }
    // The generator's names of kinds mean what the table says of them.
    EXPECT_EQ(SymbolOf(Kind::AnchorShield), "AS");
    EXPECT_EQ(FootprintOf(Kind::Big2x3).Width, 2);
    EXPECT_EQ(FootprintOf(Kind::Big2x3).Height, 3);
    EXPECT_EQ(FootprintOf(Kind::Round).Width, 1);
    EXPECT_TRUE(IsBig(Kind::Big1x2));
    EXPECT_FALSE(IsBig(Kind::Plain));
    EXPECT_TRUE(IsItem(Kind::Fan));
    EXPECT_TRUE(IsItem(Kind::FiveBalls));
    EXPECT_FALSE(IsItem(Kind::Coin));
    EXPECT_TRUE(IsFixed(Kind::Steel));
    EXPECT_TRUE(IsFixed(Kind::AnchorShield));
    EXPECT_FALSE(IsFixed(Kind::Shield));
    EXPECT_FALSE(IsObjective(Kind::Steel));
    EXPECT_FALSE(IsObjective(Kind::Thunder));
    EXPECT_TRUE(IsObjective(Kind::Mana));
    EXPECT_FALSE(IsObjective(Kind::Covered));
}

TEST(MapText, RefusesAStageThatCannotBePlayed) {
    ExpectRefusals(MapUse::Stage, {
                                      {Stage(9, {"1 1", "1"}), 4, "10 columns wide"},
                                      {Stage(9, {"1 1 1"}), 3, "12 columns wide"},
                                      {Stage(9, {"1 Y4"}), 3, "unknown brick \"Y4\""},
                                      {Stage(9, {"1 S"}), 3, "needs its hit points"},
                                      {Stage(9, {"1 99999999999"}), 3, "not a number"},
                                      {Stage(9, {"1 1"}) + Rows(7, {"1 1"}), 4, "row 7 cannot follow row 9"},
                                      {Stage(9, {"1 1"}) + "balls 6", 4, "given twice"},
                                      {Stage(9, {"1 1"}) + "turns 1 2", 4, "expected"},
                                      {Stage(9, {"1 0"}), 3, "hit points below 1"},
                                      {Stage(9, {"1 (-)0"}), 3, "hit points below 1"},
                                      {Stage(9, {"= 1", "B5 ="}), 3, "bricks overlap"},
                                      {Stage(9, {"W5 =", ". T5"}), 3, "bricks overlap"},
                                      {Stage(9, {"W5 ."}), 3, "mark the big brick's other cells"},
                                      {Stage(9, {"5 ="}), 3, "no big brick covers"},
                                      {Stage(12, {"T5 ."}), 3, "out of the map"},
                                      {Stage(2, {"1 1", ". (1)"}), 4, "rows 0 and 1"},
                                      {Stage(0, {"1 ."}), 3, "rows 0 and 1"},
                                      {Stage(13, {"A5 ."}), 3, "steel brick above row 12"},
                                      {Stage(13, {"1 ###"}), 3, "steel brick above row 12"},
                                      {Stage(14, {"1 .", ". .", "(1) .", "AS5 ."}), 3, "held above row 12"},
                                      {Stage(9, {"W5 =", ". .", ". ###"}), 3, "a big brick with an anchor or steel"},
                                      {Stage(9, {"1 .", "1 (in)"}), 4, "both its entry and its exit"},
                                      {Stage(9, {"(out) (in)", "(out) (in)"}), 3, "more than one pair"},
                                      {Stage(13, {"(out) 1", "(in) 1"}), 3, "on screen from the start"},
                                      {Stage(9, {"(z)@4 1", "(z)@4 1"}), 3, "same object index"},
                                      {"balls 0\nstars 10 20", 1, "ball count"},
                                      {"balls 1\nstars 0 20", 2, "star scores"},
                                      {"balls 1\nstars 20 20", 2, "star scores"},
                                      {"balls 1\nstars 530 590", 2, "three quarters of the three-star"},
                                      {"balls 1\nstars 40 170", 2, "a quarter to three quarters"},
                                  });
}

TEST(MapText, AcceptsWhatOnlyJustFits) {
    // The limits themselves are allowed: row 2 is the lowest for a brick, and 30 and 10 are
    // exactly three quarters and a quarter of 40. In the map that begins at row 14, two free cells
    // let the top brick come down to row 12, above the anchor. Steel may lie above a big brick,
    // and warps may start at row 12. Two objects written without an index do not count as sharing
    // one.
    for (const std::string& text :
         {Stage(2, {"1 1"}), "balls 1\nstars 30 40\n" + Rows(2, {"1 1"}), "balls 1\nstars 10 40\n" + Rows(2, {"1 1"}),
          Stage(14, {"1 .", ". .", ". ###", "A5 ."}), Stage(9, {"### .", "W5 ="}),
          Stage(12, {"(out) (z)", "(in) (z)"})}) {
        EXPECT_NO_THROW(CheckMap(ParseMap(text, "map.txt"))) << text;
    }
}

TEST(MapText, RefusesAnEndlessBlockThatCannotBePlayed) {
    ExpectRefusals(MapUse::Endless, {
                                        {"turns 1 2\n" + Rows(1, {"(out) (in)", "1 1"}), 2, "takes no warps"},
                                        {"turns 1 2\n" + Rows(1, {"1 1", "A1 1"}), 3, "takes no warps"},
                                        {"turns 1 2\n" + Rows(1, {"1 1", "### 1"}), 3, "takes no warps"},
                                        {"turns 1 2\n" + Rows(1, {"1 1", "W1 ="}), 3, "takes no warps"},
                                        {"turns 4 6\n" + Rows(1, {"1 1", "1 1"}), 1, "needs 3 rows but has 2"},
                                        {"turns 1 1\n" + Rows(0, {"1 1"}), 1, "needs 2 rows but has 1"},
                                        {"turns 3 2\n" + Rows(1, {"1 1", "1 1"}), 1, "first <= last"},
                                    });
}

}  // namespace
}  // namespace orvalin::content
