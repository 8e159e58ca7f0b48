/*
 * Checks how a stage from the editor becomes a map, and how its index is taken from its ID. The
 * fixture holds a table of three bricks, plain, item and big, and a stage without cells, which the
 * tests fill through Cells before calling ToMap.
 */
#include <gmock/gmock.h>

#include "data/editor/EditorStage.hpp"

namespace orvalin::data::EditorStage {
namespace {

using testing::FieldsAre;
using testing::Optional;

class EditorStageTest : public testing::Test {
protected:
    EditorStageTest() {
        Blocks.DataArray = {{.ID = "plain", .BigTypeInt = 11},
                            {.ID = "item", .BigTypeInt = 11, .ItemTypeInt = 1},
                            {.ID = "big", .BigTypeInt = 21}};
        Blocks.BuildDataDict();
    }

    BlockDataCollection Blocks;
    EditorDataProtocol Stage{.ColorGroupIndex = 2, .TheStageInfoData = {"stage0012"}};
    // Refers into Stage and so has to be declared after it.
    std::vector<GridItemData>& Cells = Stage.TheStageInfoData.TheGridItemDataCollection.TheGridItemDatas;
};

TEST_F(EditorStageTest, PlacesKnownBricksRowByRowAndBigOnesAtTheirAnchor) {
    // 143 cells are 13 rows of 11. Cell 23 lands in column 23 % 11 = 1 of row 23 / 11 = 2.
    Cells.resize(143);
    Cells[23] = {"plain", 99, 40};
    Cells[24] = {"item", 99, 40};
    Cells[25] = {"unknown", 99, 40};
    Cells[141] = {"big", 99, 40, 5};
    Cells[142] = {"big", 99, 40};

    const StageMapData map = ToMap(Stage, Blocks);
    const auto& grid = map.TheBlockDatas;
    EXPECT_EQ(map.StageID, "stage0012");
    EXPECT_EQ(map.ColorGroupDataIndex, 2);
    ASSERT_EQ(std::pair(grid.Width(), grid.Height()), std::pair(11, 13));
    EXPECT_THAT(grid(1, 2), Optional(FieldsAre("plain", 23, 1, 2, 40, false)));
    EXPECT_THAT(grid(2, 2), Optional(FieldsAre("item", 24, 2, 2, 1, false)));
    EXPECT_THAT(grid(9, 12), Optional(FieldsAre("big", 141, 9, 12, 40, true)));
    // Three of the 143 are filled: the unknown brick and the second big one, which has no fourth
    // value, leave their cells empty.
    EXPECT_EQ(std::count(grid.begin(), grid.end(), std::nullopt), 140);
}

TEST_F(EditorStageTest, RefusesNoRowsAndIncompleteOnes) {
    EXPECT_THROW(ToMap(Stage, Blocks), std::runtime_error);
    Cells.resize(144);
    EXPECT_THROW(ToMap(Stage, Blocks), std::runtime_error);
}

TEST_F(EditorStageTest, TheIndexComesFromTheDigitsOfTheID) {
    EXPECT_EQ(IndexOf("stage0012"), 11);
    // The digits are joined to 12 across the letter, and the index is one less.
    EXPECT_EQ(IndexOf("a1b2"), 11);
    EXPECT_EQ(IndexOf("draft"), 0);
    EXPECT_THROW(IndexOf("stage99999999999"), std::runtime_error);
}

}  // namespace
}  // namespace orvalin::data::EditorStage
