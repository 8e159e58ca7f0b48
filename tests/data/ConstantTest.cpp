/*
 * Checks enumeration parsing and two constant tables, the grid offsets and the stage events,
 * against a few known values.
 */
#include <gtest/gtest.h>

#include "data/constant/Ids.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Parsers.hpp"

namespace orvalin::data {
namespace {

TEST(Constant, EnumerationsParseByExactNameOrNumber) {
    EXPECT_EQ(Constant::ParseShopType("Pack"), ShopType::Pack);
    EXPECT_EQ(Constant::ParseShopType("5"), ShopType::Sub);
    // Text that matches no name or number falls back to Gold instead of failing: here a wrong
    // case, nothing at all, and numbers on either side of the valid range.
    for (const char* text : {"pack", "", "6", "-1"}) EXPECT_EQ(Constant::ParseShopType(text), ShopType::Gold) << text;
    EXPECT_EQ(Constant::ParseItemType("AD"), ItemType::AD);
    EXPECT_EQ(Constant::ParseGameModeType("Infinity"), GameModeType::Infinity);
    EXPECT_EQ(Constant::ParseBallReflectType("Random"), BallReflectType::Random);
}

TEST(Constant, OffsetsFillSquaresColumnByColumn) {
    const std::vector<GridCoordinate> neighbours = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                    {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    EXPECT_TRUE(Constant::GridAroundRelativeXY[0].empty());
    EXPECT_EQ(Constant::GridAroundRelativeXY[1], neighbours);
    // The index is the distance from the centre: 10 gives a square of 21 × 21 = 441 cells, less
    // the centre itself.
    EXPECT_EQ(Constant::GridAroundRelativeXY[10].size(), 440u);
}

TEST(Constant, OnlyMilestonesHaveAnEvent) {
    EXPECT_EQ(Constant::AFEventStageDict.size(), 30u);
    EXPECT_EQ(Constant::AFEventStageDict.at(125), "stage_0125");
    EXPECT_FALSE(Constant::AFEventStageDict.contains(2));
}

}  // namespace
}  // namespace orvalin::data
