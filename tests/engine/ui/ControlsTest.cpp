/*
 * Drives toggles, a slider and a grid on the canvas of PointerTest and checks the values, events
 * and positions that come of it. Input reaches a control through an area added to it or to its
 * parent object, while a grid needs only a frame to lay out its children.
 */
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/PointerTest.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;
using ControlsTest = PointerTest;

TEST_F(ControlsTest, AToggleTellsOfChangesOnly) {
    auto& toggle = AddArea(Screen).Add<Toggle>();
    std::vector<bool> heard;
    toggle.OnValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    toggle.SetOn(false);
    toggle.SetOn(true);
    toggle.SetOn(true);
    Tap();
    // Of the three calls only the first SetOn(true) is a change; the tap then turns the toggle off
    // again.
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnEvenWhenAListenerDestroysAnother) {
    auto& group = Screen.Add<ToggleGroup>();
    auto& first = Screen.AddChild("First").Add<Toggle>(true);
    auto& second = AddArea(Screen).Add<Toggle>();
    std::vector<std::string> heard;
    for (Toggle* toggle : {&first, &second}) {
        toggle->JoinGroup(group);
        toggle->OnValueChanged.Add([&](bool isOn) { heard.emplace_back(isOn ? "on" : "off"); });
    }
    // Added after the recording listener, so "off" is heard before the toggle destroys its own
    // object.
    first.OnValueChanged.Add([&](bool) { first.Object().DestroyNow(); });
    Tap();
    // The second toggle is already on, and the group does not let a tap turn off its last one, so
    // nothing more is heard.
    Tap();
    EXPECT_THAT(heard, ElementsAre("off", "on"));
    EXPECT_EQ(group.Active(), &second);
}

TEST_F(ControlsTest, ASliderFollowsThePointerUnlessItIsAProgressBar) {
    SceneObject& track = AddArea(Screen, {200, 20});
    SceneObject& fill = track.AddChild("Fill");
    SceneObject& knob = track.AddChild("Knob");
    auto& slider = track.Add<Slider>(fill, &knob);
    EXPECT_FALSE(fill.IsActive());

    Press({310, 640});
    // The track is 200 wide around x = 360 and so begins at 260. A press at 310 is a quarter of
    // the way: the fill is 50 wide, and the knob is at -100 + 50 = -50 from the middle.
    EXPECT_NEAR(fill.Size().x, 50, 0.01f);
    EXPECT_NEAR(knob.LocalPosition().x, -50, 0.01f);
    EXPECT_TRUE(fill.IsActive());
    Move({700, 100});
    Release();
    EXPECT_EQ(slider.Value(), 1);

    slider.Interactable = false;
    // The tap lands in the middle of the track and would set the value to a half if the slider
    // still took input.
    Tap();
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, AGridCentresEachRowOfItsActiveChildren) {
    SceneObject& object = Screen.AddChild("Grid").SetSize({400, 400});
    auto& grid = object.Add<GridLayout>();
    grid.Columns = 2;
    grid.Spacing = {20, 10};
    for (int i = 0; i < 4; ++i) object.AddChild("Cell").SetActive(i != 1);
    Frames(1);
    // Child 1 is inactive and takes up no cell, so children 0 and 2 share the first row and child
    // 3 is alone, centred, in the second. With cells of 100 and a gap of 20 the centres are 60 to
    // either side; the next row is 100 + 10 lower, at 40.
    EXPECT_EQ(object.Child(0).LocalPosition(), (Vec2{-60, 150}));
    EXPECT_EQ(object.Child(2).LocalPosition(), (Vec2{60, 150}));
    EXPECT_EQ(object.Child(3).LocalPosition(), (Vec2{0, 40}));
}

}  // namespace
}  // namespace orvalin
