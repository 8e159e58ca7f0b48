/*
 * Checks how a path such as Menu/Cell finds a scene object: a well-formed path with no match gives
 * null, a malformed one throws.
 */
#include "drive/DriveError.hpp"
#include "drive/ObjectPath.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::drive {
namespace {

using ObjectPathTest = EngineTest;

TEST_F(ObjectPathTest, OnlyTheFirstStepIsAPrefixAndOnlyActiveObjectsCount) {
    SceneObject& hidden = SceneObject::Create("MenuHidden");
    hidden.AddChild("Cell");
    hidden.SetActive(false);
    SceneObject::Create("MenuFrame");
    SceneObject& menu = SceneObject::Create("MenuPanel");
    menu.AddChild("CellRow");
    menu.AddChild("Cell").SetActive(false);
    SceneObject& first = menu.AddChild("MenuList").AddChild("Cell");
    SceneObject& second = menu.AddChild("Cell");
    first.AddChild("Go");
    SceneObject& secondGo = second.AddChild("Go");
    SceneObject::Create("Shop").AddChild("Buy");

    // The first step tries the roots that start with Menu, so MenuFrame, which has no Cell,
    // doesn't end the search. The number after # counts active matches from zero, depth first: the
    // nested cell is #0, the direct child #1.
    const std::pair<const char*, const SceneObject*> cases[] = {
        {"Menu/Cell", &first},  {"Menu/Cell#0", &first}, {"Menu/Cell#1", &second},      {"Menu/Cell#2", nullptr},
        {"Menu/Cel", nullptr},  {"Panel/Cell", nullptr}, {"Menu/Cell#1/Go", &secondGo}, {"Menu/Buy", nullptr},
        {"Shop/Shop", nullptr}, {"MenuP", &menu},
    };
    for (const auto& [path, object] : cases) EXPECT_EQ(FindActive(path), object) << path;
    for (const char* path : {"", "Menu/", "/Cell", "Menu/Cell#", "Menu/Cell#-1"}) {
        EXPECT_THROW(FindActive(path), DriveError) << path;
    }
}

}  // namespace
}  // namespace orvalin::drive
