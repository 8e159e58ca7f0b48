/*
 * Checks that a list of ten thousand rows keeps cells only for those in view, and that it can be
 * reloaded while hidden or from a row's own listener. The fixture is the list's data source:
 * ReloadData asks it for the count and sizes, and GetCellView for the cells as rows come into
 * view. Rows then reads back what is really shown, by position in the world.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerTest.hpp"
#include "engine/ui/RecyclingList.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;

/// Rows of 100 in a view of 300, but for row 1, which is twice as tall. A click on a row empties the list.
class RecyclingListTest : public PointerTest, public ListSource {
protected:
    RecyclingListTest() {
        List.Source = this;
        List.ReloadData();
    }

    int GetNumberOfCells(RecyclingList& /*scroller*/) override { return Count; }
    float GetCellViewSize(RecyclingList& /*scroller*/, int dataIndex) override { return dataIndex == 1 ? 200 : 100; }
    CellView& GetCellView(RecyclingList& scroller, int /*dataIndex*/, int /*cellIndex*/) override {
        // Counts every filling, whether or not the cell was used for another row before.
        ++Filled;
        return scroller.TakeCellView([this](SceneObject& row) {
            row.Add<CellView>();
            row.Add<Image>().TakesPointer = true;
            row.Add<Button>().OnClick.Add([this] {
                Count = 0;
                List.ReloadData();
            });
        });
    }

    /// Each row in view with the distance of its top below the list's.
    std::vector<std::pair<int, int>> Rows() const {
        std::vector<std::pair<int, int>> rows;
        List.Object().ForEach<CellView>([&](const CellView& cell) {
            // World y grows upwards, so a row above the list's top edge gets a negative distance.
            const float below = List.Object().WorldRect().Max.y - cell.Object().WorldRect().Max.y;
            // Cells that are kept for later use are still children of the list, but not live.
            if (cell.IsLive()) rows.emplace_back(cell.DataIndex, std::lround(below * kPixelsPerUnit));
        });
        // A cell used again keeps its place among the children, so their order need not be that of
        // the rows.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    int Count = 10000;
    int Filled = 0;
    RecyclingList& List = RecyclingList::AddTo(Screen.AddChild("List").SetSize({400, 300}));
};

TEST_F(RecyclingListTest, KeepsAndFillsOnlyTheRowsInView) {
    using Row = std::pair<int, int>;
    // The first two rows take up 100 + 200 = 300, the whole view, so row 2 begins just outside it.
    EXPECT_THAT(Rows(), ElementsAre(Row(0, 0), Row(1, 100)));
    List.JumpToDataIndex(5000);
    EXPECT_THAT(Rows(), ElementsAre(Row(5000, 0), Row(5001, 100), Row(5002, 200)));
    List.View().SetOffset(List.View().Offset() - 30);
    Frames(5);
    EXPECT_THAT(Rows(), ElementsAre(Row(4999, -70), Row(5000, 30), Row(5001, 130), Row(5002, 230)));
    // Two at the start, three after the jump, and only row 4999 after the scroll; the rows that
    // stayed in view were not filled again.
    EXPECT_EQ(Filled, 6);

    List.JumpToDataIndex(20000);
    // Jumps beyond either end stop there: the last row ends at the view's lower edge, 200 + 100 =
    // 300.
    EXPECT_EQ(Rows().back(), Row(9999, 200));
    List.JumpToDataIndex(-2);
    EXPECT_EQ(Rows().front(), Row(0, 0));
    EXPECT_EQ(List.View().Content().ChildCount(), 4);
}

TEST_F(RecyclingListTest, ReloadedWhileHiddenItFillsItsRowsWhenShown) {
    List.JumpToDataIndex(5000);
    List.Object().SetActive(false);
    Count = 1;
    Filled = 0;
    List.Padding = 20;
    List.ReloadData();
    EXPECT_EQ(Filled, 0);
    List.Object().SetActive(true);
    Frames(1);
    // The old offset, far beyond the one row that is left, is gone as well; the padding alone sets
    // the row's place.
    EXPECT_THAT(Rows(), ElementsAre(std::pair(0, 20)));
}

TEST_F(RecyclingListTest, ARowMayEmptyTheListFromItsOwnListener) {
    // The middle of the list is 150 below its top and so within row 1. Its listener is still
    // running when the reload takes the row away.
    Tap();
    EXPECT_THAT(Rows(), testing::IsEmpty());
}

TEST_F(RecyclingListTest, SnapsOnceToTheNearestRow) {
    std::vector<int> snapped;
    List.Snaps = true;
    List.OnSnapped.Add([&](int row) { snapped.push_back(row); });
    Press();
    // The offset becomes 370. Row 2 begins at 300 and row 3 at 400, which is nearer, so the list
    // snaps to row 3. As a drag this is no click, which would have emptied the list.
    Move({360, 640 - 370});
    // Holding still lets the drag's speed die away, so the release does not fling the list past
    // that row.
    RunFor(0.5f);
    Release();
    RunFor(2);
    EXPECT_THAT(snapped, ElementsAre(3));
    EXPECT_EQ(Rows().front(), std::pair(3, 0));
    EXPECT_TRUE(List.View().HasInertia);
}

}  // namespace
}  // namespace orvalin
