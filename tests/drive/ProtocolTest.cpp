/*
 * Sends text commands to a driver that runs the game with blank rendering, and compares the JSON
 * lines that come back. Do() is for commands that must succeed with nothing more to report.
 * Commands such as wait advance the frames themselves, so the frame count shows whether and how
 * long the game ran.
 */
#include <gmock/gmock.h>

#include "drive/Driver.hpp"
#include "drive/Protocol.hpp"
#include "engine/render/Label.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "screens/kit/Sortings.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::drive {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ProtocolTest : public testing::Test {
protected:
    void Do(std::string_view line) { EXPECT_EQ(Answer(Game, line), R"({"ok":true})") << line; }

    // Declared before Game, which takes its path: the folder exists before the driver starts and
    // outlives it.
    TempFolder Folder;
    Driver Game{{.DataFolder = Folder.Path(), .Size = Vec2(1080, 2400)}, Rendering::Blank};
};

TEST_F(ProtocolTest, ABadLineIsRefusedBeforeAnythingHappens) {
    for (const char* line :
         {"wait", "wait -1", "wait nan", "wait 1 2", "frames 1.5", "press 1", "release now", "key 0", "tap",
          "tap No/Such", "stage 0", "stage 9999", "shoot 91", "shoot 0", "clock 1e30", "state all", "\xFF"}) {
        EXPECT_THAT(Answer(Game, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(ProtocolTest, TimeIsVirtualAndTheWallClockMovesAlone) {
    const Ticks start = Game.Now();
    Do("wait 0.5");
    Do("clock 86400");
    Do("frames 35");
    // A frame is 1/70 s, so wait 0.5 runs 35 frames and the next 35 last another half second. The
    // clock command adds its 86,400 s without a frame, which makes 86,401 s in all.
    EXPECT_EQ(Time::FrameCount(), 70);
    EXPECT_NEAR(static_cast<double>(Game.Now() - start) / kTicksPerSecond, 86'401, 0.001);
}

TEST_F(ProtocolTest, ATapGoesToWhateverIsInFront) {
    SceneObject& panel = SceneObject::Create("TestPanel");
    Canvas::AddTo(panel, {SortingLayer::System, screens::kit::kTitleSorting.Order + 1});
    const auto addSurface = [&panel](const char* name) -> SceneObject& {
        SceneObject& object = panel.AddChild(name).SetSize({80, 80}).SetAnchor({1, 1}).SetPivot({1, 1});
        object.Add<Label>().TakesPointer = true;
        return object;
    };
    int clicks = 0;
    addSurface("GoBtn").Add<Button>().OnClick.Add([&clicks] { ++clicks; });

    Do("tap Test/GoBtn");
    EXPECT_EQ(clicks, 1);
    Do("press 1000 10");
    Do("move 1070 110");
    Do("release");
    EXPECT_EQ(clicks, 2);
    // The cover has the same size and corner but was added later, so it lies in front and swallows
    // the tap, which is still answered with ok.
    addSurface("Cover");
    Do("tap Test/GoBtn");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ProtocolTest, AfterQuittingOnlyLookingWorks) {
    Runtime::Current().RequestQuit();
    // The wait breaks off after a single frame once the quit is requested, instead of running its
    // five seconds.
    EXPECT_EQ(Answer(Game, "wait 5"), R"({"ok":true,"quit":true})");
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_THAT(Answer(Game, "back"), HasSubstr("has quit"));
    EXPECT_THAT(Answer(Game, "state"), HasSubstr(R"("scene":"Title")"));
}

TEST(StateJsonTest, HasTheDocumentedShape) {
    const GameState state{
        "Game", {"A", "B"}, true,  1.667f,
        30,     4,          {"x"}, {"BallShooting", "Normal", 2, 3, 45, 6, {{0.1f, -2}}, {{"BLK001", 7, 8, 9}}}};
    // Floats are written in short form, 0.1 rather than the longer digits of its double, and -2
    // keeps a decimal point.
    EXPECT_EQ(
        ToJson(state),
        R"({"ok":true,"scene":"Game","popups":["A","B"],"blocked":true,"timeScale":1.667,"gold":30,"stars":4,)"
        R"("texts":["x"],"world":{"state":"BallShooting","mode":"Normal","stage":2,"turn":3,"score":45,"balls":6,)"
        R"("flying":[[0.1,-2.0]],"bricks":[{"id":"BLK001","col":7,"row":8,"hp":9}]}})");
}

}  // namespace
}  // namespace orvalin::drive
