/*
 * Checks which object a point on the screen hits and when a press and release on it count as a
 * click. Areas and buttons are put on the canvas of PointerTest, pointer actions go through Input
 * one frame at a time, and the outcome is read from Hit, Clicks and the selected object. Buttons
 * are added at the same spot, so a later one lies in front of an earlier one.
 */
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ClipRect.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PointerTest.hpp"
#include "engine/ui/Raycaster.hpp"

namespace orvalin {
namespace {

class EventSystemTest : public PointerTest {
protected:
    /// Its area is a child, below a group of its own.
    Button& AddButton() {
        SceneObject& holder = Screen.AddChild("Holder");
        holder.Add<CanvasGroup>();
        auto& button = holder.AddChild("Button").Add<Button>();
        AddArea(button.Object());
        button.OnClick.Add([this] { ++Clicks; });
        return button;
    }

    static SceneObject* Hit(Vec2 point = kMiddle) { return EventSystem::Instance().Raycast(point); }

    int Clicks = 0;
};

TEST_F(EventSystemTest, TheFrontmostAreaThatIsNotCutOffTakesThePointer) {
    SceneObject& over = Screen.AddChild("Over").SetSize({100, 100});
    Canvas& canvas = Canvas::AddTo(over, {SortingLayer::UI_Over});
    SceneObject& front = AddArea(over);
    AddArea(Screen);
    SceneObject& back = AddArea(Screen);
    auto& group = over.Add<CanvasGroup>();
    group.Alpha = 0;
    // The group is fully transparent and its canvas comes before the last area among the children,
    // yet the front area wins: the sorting layer decides, and alpha does not matter to the
    // pointer.
    EXPECT_EQ(Hit(), &front);
    EXPECT_EQ(Hit({470, 640}), nullptr);

    for (Component* part : std::initializer_list<Component*>{&canvas, over.Get<Raycaster>(), front.Get<Image>()}) {
        part->SetEnabled(false);
        EXPECT_EQ(Hit(), &back);
        // One raycaster for each of the two canvases; a disabled one stays in the list and is
        // merely passed over.
        EXPECT_EQ(Raycaster::All().size(), 2);
        part->SetEnabled(true);
    }
    over.Add<ClipRect>();
    // The clip is the 100 units of its object, x from 310 to 410, though the area itself reaches
    // from 260 to 460. So 400 still hits it and 420 falls through to the area behind.
    EXPECT_EQ(Hit({400, 640}), &front);
    EXPECT_EQ(Hit({420, 640}), &back);
    front.SetLocalScale(0);
    EXPECT_EQ(Hit(), &back);
    front.SetLocalScale(1);
    group.BlocksPointer = false;
    EXPECT_EQ(Hit(), &back);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheButton) {
    Button& button = AddButton();
    Press();
    EXPECT_TRUE(button.IsPressed());
    Move({10, 10});
    Release();
    EXPECT_FALSE(button.IsPressed());
    Press({10, 10});
    Move(kMiddle);
    Release();
    EXPECT_EQ(Clicks, 0);
    // The first press selected the button without a click, and the later press on empty space did
    // not take that away.
    EXPECT_EQ(EventSystem::Instance().Selected(), &button.Object());

    Press();
    Move({420, 640});
    Release();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(EventSystemTest, WhatInterruptsAPressPreventsTheClick) {
    // Each of these happens while the button is held, and the release then comes at the same
    // point, where it would otherwise click.
    const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
        {"locked", [](Button& b) { b.Interactable = false; }},
        {"group locked", [](Button& b) { b.Object().GetInParents<CanvasGroup>()->Interactable = false; }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"hidden", [](Button& b) { b.Object().SetActive(false); }},
        {"shown again", [](Button& b) { b.Object().SetActive(false), b.Object().SetActive(true); }},
        {"destroyed", [](Button& b) { b.Object().Destroy(); }},
        {"covered", [](Button& b) { AddArea(*b.Object().Parent()); }},
        {"cancelled", [](Button&) { Input::Instance().Post({PointerInput::Kind::Cancel}); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // A handle, as one of the interruptions destroys the button and the check below must be
        // able to notice that.
        const Handle<Button> button = AddButton();
        Press();
        interrupt(*button);
        Frames(1);
        Release();
        EXPECT_EQ(Clicks, 0) << name;
        EXPECT_FALSE(button && button->IsPressed()) << name;
        // Takes away this round's holder, so that the next button is Child(0) again and nothing is
        // left at its place.
        Screen.Child(0).DestroyNow();
    }

    // Being locked at the press is enough to lose the click, even if the button is unlocked before
    // the release.
    Button& unlockedLate = AddButton();
    unlockedLate.Interactable = false;
    Press();
    unlockedLate.Interactable = true;
    Release();
    EXPECT_EQ(Clicks, 0);
}

TEST_F(EventSystemTest, AListenerMayHideOrDestroyItsOwnButton) {
    Button& hiding = AddButton();
    hiding.OnClick.Add([&] { hiding.Object().SetActive(false); });
    Button& destroying = AddButton();
    destroying.OnClick.Add([&] { destroying.Object().Parent()->DestroyNow(); });
    // A second button on the same object would be next to hear the click, but the first one's
    // listener has destroyed them both by then.
    destroying.Object().Add<Button>().OnClick.Add([] { FAIL() << "its object is gone"; });
    Tap();
    EXPECT_EQ(EventSystem::Instance().Selected(), nullptr);
    Tap();
    Tap();
    // The destroying button is in front and takes the first tap, the hiding one the second, and
    // the third finds nothing.
    EXPECT_EQ(Clicks, 2);
}

TEST_F(EventSystemTest, ACameraShakeDoesNotMoveTheControls) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    AddButton();
    camera.Object().SetPosition({3, 3});
    Press();
    // Six units to the side, while the button is two units wide: the click counts only if the hit
    // goes by the place on the screen and not by a fixed place in the world.
    camera.Object().SetPosition({-3, 0});
    Release();
    EXPECT_EQ(Clicks, 1);
}

}  // namespace
}  // namespace orvalin
