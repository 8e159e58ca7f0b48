/*
 * Checks a line's ribbon and its dots by the bounds, area and tint of the triangles drawn.
 */
#include "engine/render/DrawingTest.hpp"
#include "engine/render/LineRenderer.hpp"

namespace orvalin {
namespace {

using LineRendererTest = DrawingTest;

TEST_F(LineRendererTest, ARibbonIsMitredAndItsDotsKeepTheirSpacingAroundABend) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.Points = {{0, 0}, {1, 0}, {1, 1}};
    line.Width = 0.1f;
    line.EndAlpha = 0;
    Draw();
    ExpectBounds({{360, 540}, {465, 645}});
    EXPECT_NEAR(DrawnArea(), 200 * 10, 1);

    line.DotSpacing = 0.6f;
    line.DotOffset = -0.5f;
    Draw();
    // Dots land 0.1, 0.7, 1.3 and 1.9 along a path of length 2, two triangles each.
    EXPECT_EQ(Drawn.size(), 4 * 2);
    ExpectBounds({{365, 545}, {465, 645}});
    EXPECT_NEAR(Drawn.back().Tint()[3], 0.05f * 255, 1);
}

}  // namespace
}  // namespace orvalin
