/*
 * Checks dragging, flinging, springing back and the wheel on a view 400 high with 5000 of content,
 * so offsets at rest run from 0 to 4600. The content is covered by one button, which shows whether
 * a gesture was taken for a click or for a scroll.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerTest.hpp"
#include "engine/ui/ScrollView.hpp"

namespace orvalin {
namespace {

class ScrollViewTest : public PointerTest {
protected:
    ScrollViewTest() {
        Scroll.Content().SetSize({400, 5000});
        AddArea(Scroll.Content(), {400, 5000}).Add<Button>().OnClick.Add([this] { ++Clicks; });
    }

    void Fling() {
        Press();
        // Each move goes 20 further than the one before and takes a frame, so the pointer is still
        // in motion when it lets go, 120 from where it started.
        for (int step = 1; step <= 6; ++step) Move(kMiddle - Vec2(0, 20 * step));
        Release();
    }

    ScrollView& Scroll = ScrollView::AddTo(Screen.AddChild("View").SetSize({400, 400}));
    int Clicks = 0;
};

TEST_F(ScrollViewTest, AWobbleClicksButADragScrolls) {
    Press();
    // Six units are still a click; the drag of 100 below scrolls by its full length and does not
    // click.
    Move({360, 634});
    Release();
    EXPECT_EQ(Scroll.Offset(), 0);

    Press();
    Move({360, 540});
    RunFor(0.5f);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scroll.Offset(), 100, 0.01f);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsOnRealTimeUntilItIsCaught) {
    Time::SetScale(0);
    Fling();
    RunFor(0.3f);
    const float caughtAt = Scroll.Offset();
    // The pointer itself moved only 120; the rest is coasting, although the scaled time stands
    // still.
    EXPECT_GT(caughtAt, 300);
    Tap();
    RunFor(1);
    EXPECT_EQ(Scroll.Offset(), caughtAt);
}

TEST_F(ScrollViewTest, ItsEndsGiveAndSpringBack) {
    Press();
    Move({360, 1200});
    // The pointer is pulled 560 past the start, but the content gives way by less than 200.
    EXPECT_THAT(Scroll.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    RunFor(1);
    EXPECT_EQ(Scroll.Offset(), 0);

    Scroll.Velocity = 99999;
    // RunUntil returning false means that the offset never went more than 200 past the end in
    // those two seconds, even at this speed.
    EXPECT_FALSE(RunUntil([&] { return Scroll.Offset() > 4600 + 200; }, 2));
    EXPECT_EQ(Scroll.Offset(), 4600);
}

TEST_F(ScrollViewTest, WheelNotchesAddUpAndStopAtTheEnd) {
    for (int notch = 0; notch < 3; ++notch) Act({PointerInput::Kind::Wheel, kMiddle, -1});
    RunFor(1);
    // Three notches of 120 each; the first ones are not lost when the next comes before the scroll
    // has settled.
    EXPECT_EQ(Scroll.Offset(), 360);
    Act({PointerInput::Kind::Wheel, kMiddle, 50});
    RunFor(1);
    EXPECT_EQ(Scroll.Offset(), 0);
}

TEST_F(ScrollViewTest, HiddenInMidDragItLetsGo) {
    Press();
    Move({360, 900});
    Scroll.Object().SetActive(false);
    // The view is hidden, so this move must not count as part of the drag when it is shown again.
    Move({360, 100});
    Release();
    Scroll.Object().SetActive(true);
    EXPECT_FALSE(Scroll.IsHeld());
    EXPECT_EQ(Scroll.Offset(), 0);
}

}  // namespace
}  // namespace orvalin
