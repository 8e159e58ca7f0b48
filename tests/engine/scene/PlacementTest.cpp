/*
 * Checks how positions, sizes and anchors follow the parent, how paths are found and which changes
 * of parent are refused.
 */
#include "engine/scene/SceneObject.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin {
namespace {

using PlacementTest = EngineTest;

TEST_F(PlacementTest, ChildrenFollowTheirAncestorsAndTheVersionTellsWhen) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& leaf = root.AddChild("Middle").AddChild("Leaf").SetLocalPosition({1, 0});
    const std::uint32_t version = leaf.PlacementVersion();
    // Sets the scale it already has, so the version must stay the same.
    root.SetLocalScale(1);
    EXPECT_EQ(leaf.PlacementVersion(), version);

    root.SetPosition({10, 0}).SetLocalRotation(90).SetLocalScale({2, 3});
    EXPECT_NE(leaf.PlacementVersion(), version);
    // The local (1, 0) scales to (2, 0), turns by 90 degrees to (0, 2) and moves to (10, 2).
    EXPECT_THAT(leaf.Position(), NearVector(10, 2));
    EXPECT_THAT(leaf.SetPosition({4, 4}).LocalPosition(), NearVector(2, 2));
    EXPECT_THAT(leaf.SetSize({2, 4}).WorldRect().Size(), NearVector(12, 4));

    leaf.SetParent(SceneObject::Create("Other"));
    // The local (2, 2) is kept and the world position changes with the new parent.
    EXPECT_THAT(leaf.Position(), NearVector(2, 2));
}

TEST_F(PlacementTest, AnchoredRectanglesFollowTheirParentsSize) {
    SceneObject& parent = SceneObject::Create("Parent").SetSize({200, 100}).SetPivot({0, 0});
    SceneObject& corner = parent.AddChild("Corner").SetAnchor({1, 1}).SetPivot({1, 1}).SetSize({20, 10});
    SceneObject& bar =
        parent.AddChild("Bar").SetAnchors({0, 0}, {1, 0.5f}).SetPivot({0, 1}).SetOffsets({5, 1}, {-7, -2});
    corner.SetAnchoredPosition({-3, -4});
    // The width is 200 - 5 - 7 = 188, the height half of 100 less 1 and 2.
    EXPECT_THAT(bar.Size(), NearVector(188, 47));

    parent.SetSize({400, 200});
    // The anchor at (400, 200) moves by (-3, -4) to (397, 196), the corner's top right, and its
    // size is taken off.
    EXPECT_THAT(corner.WorldRect().Min, NearVector(377, 186));
    EXPECT_THAT(bar.WorldRect().Min, NearVector(5, 1));
    EXPECT_THAT(bar.WorldRect().Max, NearVector(393, 98));
    EXPECT_THAT(bar.OffsetMax(), NearVector(-7, -2));
    EXPECT_THAT(bar.Stretch(10).Size(), NearVector(380, 180));
}

TEST_F(PlacementTest, FindsAPathBelowAnySiblingOfTheSameName) {
    SceneObject& root = SceneObject::Create("Root");
    // This first row has no icon, so the search must go on to the next one.
    root.AddChild("Row");
    SceneObject& icon = root.AddChild("Row").AddChild("Icon");
    EXPECT_EQ(root.Find("Row/Icon"), &icon);
    EXPECT_EQ(root.Find("Icon"), nullptr);
}

TEST_F(PlacementTest, RefusesToMoveAnObjectBelowItself) {
    SceneObject& root = SceneObject::Create("Root");
    EXPECT_THROW(root.SetParent(root.AddChild("Child")), std::logic_error);
    // The refused move leaves the root where it was; even an object created without a parent has
    // one.
    EXPECT_NE(root.Parent(), nullptr);
}

}  // namespace
}  // namespace orvalin
