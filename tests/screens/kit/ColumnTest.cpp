/*
 * Lays out a column with a row inside it on a canvas, runs a frame for the layout to take effect,
 * and compares the edges of the children in pixels.
 */
#include "engine/ui/Canvas.hpp"
#include "screens/kit/Column.hpp"
#include "screens/kit/Row.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::screens::kit {
namespace {

using ColumnTest = EngineTest;

/// Checks the top and bottom of a child, in pixels down from its column's top edge.
void ExpectSpan(const SceneObject& column, const SceneObject& child, float top, float bottom) {
    // World coordinates rise upwards with 100 pixels to a unit, hence the subtraction from the top
    // and the factor.
    const float columnTop = column.WorldRect().Max.y;
    EXPECT_NEAR((columnTop - child.WorldRect().Max.y) * 100, top, 0.01f) << child.Name;
    EXPECT_NEAR((columnTop - child.WorldRect().Min.y) * 100, bottom, 0.01f) << child.Name;
}

TEST_F(ColumnTest, StacksItsChildrenAtTheirHeightsAcrossItsWidthAndClosesUpOverAHiddenOne) {
    SceneObject& canvas = Canvas::AddTo(SceneObject::Create("Canvas"), {}).Object();
    SceneObject& column = AddColumn(canvas, "Column", Center(0, 0, 400, 600), 10);
    SceneObject& first = AddNode(column, "First", TopBand(50));
    SceneObject& second = AddRow(column, "Second", TopBand(80), 20);
    SceneObject& third = AddNode(column, "Third", TopBand(30));
    SceneObject& left = AddNode(second, "Left", Center(0, 0, 100, 80));
    SceneObject& right = AddNode(second, "Right", Center(0, 0, 100, 80));
    Frames(1);

    // With a gap of 10, the heights 50, 80 and 30 give 0 to 50, 60 to 140 and 150 to 180.
    ExpectSpan(column, first, 0, 50);
    ExpectSpan(column, second, 60, 140);
    ExpectSpan(column, third, 150, 180);
    EXPECT_EQ(second.Size().x, 400);
    EXPECT_NEAR((right.WorldRect().Min.x - left.WorldRect().Max.x) * 100, 20, 0.01f);
    // The outer edges lie evenly about the column's centre, so the row centres its 100 + 20 + 100
    // pixels within the 400.
    EXPECT_NEAR(left.WorldRect().Min.x + right.WorldRect().Max.x, 2 * column.WorldRect().Center().x, 0.0001f);

    // The hidden row gives up its gap as well as its height, so the third child starts at 50 + 10
    // = 60.
    second.SetActive(false);
    Frames(1);
    ExpectSpan(column, third, 60, 90);
}

}  // namespace
}  // namespace orvalin::screens::kit
