/*
 * Drives the desktop window, its events, the main loop and the opening of links, with SDL's
 * offscreen video and dummy audio drivers in place of a display and speakers. The fixture opens a
 * window of known shape; the tests then queue SDL events by hand, or draw one-pixel pictures and
 * read the result back. Tests that depend on how the machine draws skip themselves where that does
 * not apply. The player's own environment variables are captured first, because preparing the
 * drawing environment may change them.
 */
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/scene/SceneObject.hpp"
#include "platform/desktop/Variable.hpp"
#include "platform/sdl/DesktopDevice.hpp"
#include "platform/sdl/DrawingEnvironment.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MainLoop.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/WindowEvents.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::platform {
namespace {

/// As the player set them, before the game set its own.
const std::string kPlayersDrawingThreads = Variable("LP_NUM_THREADS");
const std::string kPlayersWindowClass = Variable("SDL_VIDEO_X11_WMCLASS");

/// A 400 x 800 screen in a 600 x 400 window: half its size, between bars of 200 pixels.
class GameWindowTest : public EngineTest {
protected:
    GameWindowTest() {
        // The environment and the hints must be in place before the window is created, as SDL
        // picks its drivers when it starts. The override priority puts the hints above environment
        // variables.
        PrepareDrawingEnvironment("orvalin-test");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", SDL_TRUE);
        Window.emplace(WindowPlan{.ScreenSize = {400, 800}, .OpensAsLargeAsFits = false});
        SDL_Event event;
        // The id is taken from the events that opening the window queued; draining them also
        // clears them away before the test queues its own.
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) _windowId = event.window.windowID;
        }
        SDL_SetWindowSize(SDL_GetWindowFromID(_windowId), 600, 400);
    }

    static void Mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_Event event{.button = {.type = type, .button = button, .state = state, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }

    static void Change(Uint8 change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }

    std::optional<GameWindow> Window;

private:
    Uint32 _windowId = 0;
};

TEST_F(GameWindowTest, OnlyTheLeftButtonOnTheScreenTouchesItAndAClickLastsAFrame) {
    WindowEvents events(*Window);
    const auto touchInNextFrame = [&] {
        events.Pump();
        Frames(1);
        return Input::Instance().Touch();
    };
    EXPECT_EQ(Window->OutputSize(), Vec2(200, 400));

    // Column 50 lies in the left bar, which ends at 200; the right button's press is on the screen
    // but does not count.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT);
    EXPECT_EQ(touchInNextFrame(), std::nullopt);

    // On the screen this is (225 - 200) * 2 = 50 and 50 * 2 = 100. Press and release arrive in one
    // pump, yet the touch is reported for one frame.
    Mouse(SDL_MOUSEBUTTONDOWN, 225, 50);
    Mouse(SDL_MOUSEBUTTONUP, 225, 50);
    EXPECT_EQ(touchInNextFrame(), Vec2(50, 100));
    EXPECT_EQ(touchInNextFrame(), std::nullopt);
}

TEST_F(GameWindowTest, LosingTheFocusPausesAndClosingStillRunsALastFrame) {
    struct Witness : Component {
        std::string Story;

        void Update(float /*delta*/) override {
            // The first frame queues the loss of focus, and the pause that follows queues the
            // quit, so the story drives itself through the main loop.
            if (Story.empty()) Change(SDL_WINDOWEVENT_FOCUS_LOST);
            Story += "frame ";
        }
        void AppPaused(bool isPaused) override {
            Story += isPaused ? "paused " : "resumed ";
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
        void AppQuitting() override { Story += "quit"; }
    };
    const Witness& witness = SceneObject::Create("Witness").Add<Witness>();
    MixerAudio audio;
    RunMainLoop(Runtime::Current(), *Window, audio);
    // At least two frames must follow the pause, so Update has to go on after both the pause and
    // the request to quit.
    EXPECT_THAT(witness.Story, testing::MatchesRegex("(frame )+paused (frame ){2,}quit"));
}

Bitmap Solid(std::array<std::uint8_t, 4> pixel) {
    return {1, 1, Bytes(pixel.begin(), pixel.end())};
}

/// Draws the picture over the part of the screen from `left` to `right`, its full height.
void Cover(Graphics& graphics, Texture& picture, float left, float right) {
    // White leaves the picture's colours as they are, and 0.5, 0.5 is the middle of a one-pixel
    // picture, so the four corners need differ in position alone.
    const Vertex corner{{left, 0}, {255, 255, 255, 255}, {0.5f, 0.5f}};
    const std::array<Vertex, 4> corners{corner, corner, corner, corner};
    std::array<Vertex, 4> quad = corners;
    quad[1].Position = {right, 0};
    quad[2].Position = {right, 400};
    quad[3].Position = {left, 400};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    graphics.Draw({&picture, Blend::Alpha, std::nullopt, quad, indices});
}

/// The colour of the pixel at the height of the screen's middle. The offscreen driver's drawing surface keeps the size
/// that the window opened at, 344 pixels wide on its 1024 x 768 desktop, so only the screen's first 144 columns show.
std::vector<std::uint8_t> PixelAt(GameWindow& window, int x) {
    const Bitmap screen = window.ReadScreen();
    // Row 200 of 400, at four bytes a pixel, without the alpha: in a screen 200 wide, column 25
    // would start at byte (200 * 200 + 25) * 4 = 160100.
    const auto at = screen.Pixels.begin() + (200 * screen.Width + x) * 4;
    return {at, at + 3};
}

TEST_F(GameWindowTest, AFrameIsShownOnlyWhenItDiffersFromTheOneOnTheScreen) {
    const std::unique_ptr<Texture> picture = Window->CreateTexture(Solid({200, 0, 0, 255}));
    const auto present = [&](float right, bool isOutputLost = false) {
        Window->Begin(kBlack, nullptr);
        Cover(*Window, *picture, 0, right);
        return Window->Present(isOutputLost);
    };
    EXPECT_TRUE(present(100));
    EXPECT_FALSE(present(100));
    EXPECT_TRUE(present(100.5f));
    EXPECT_FALSE(present(100.5f));
    // The same frame is shown again when the output has been lost, since the screen can no longer
    // be relied on to hold it.
    EXPECT_TRUE(present(100.5f, true));
    // The draw calls stay equal here; the refilled texture alone makes the frame new.
    picture->Update(0, 0, Solid({0, 0, 200, 255}));
    EXPECT_TRUE(present(100.5f));
    EXPECT_FALSE(present(100.5f));
}

TEST_F(GameWindowTest, WhatWasDrawnBeforeATextureIsRefilledKeepsItsOldPixels) {
    const std::unique_ptr<Texture> picture = Window->CreateTexture(Solid({200, 0, 0, 255}));
    const auto pixelAt = [&](int x) { return PixelAt(*Window, x); };
    for (int frame = 0; frame < 2; ++frame) {
        Window->Begin(kBlack, nullptr);
        Cover(*Window, *picture, 0, 100);
        picture->Update(0, 0, Solid({0, 0, 200, 255}));
        Cover(*Window, *picture, 100, 200);
        EXPECT_TRUE(Window->Present());
        EXPECT_EQ(pixelAt(25), (std::vector<std::uint8_t>{200, 0, 0}));
        EXPECT_EQ(pixelAt(125), (std::vector<std::uint8_t>{0, 0, 200}));
        picture->Update(0, 0, Solid({200, 0, 0, 255}));
    }
}

TEST_F(GameWindowTest, WhatWasDrawnFromATextureShowsThoughTheTextureIsGoneBeforeTheFrameIs) {
    std::unique_ptr<Texture> picture = Window->CreateTexture(Solid({200, 0, 0, 255}));
    for (int frame = 0; frame < 2; ++frame) {
        Window->Begin(kBlack, nullptr);
        Cover(*Window, *picture, 0, 100);
        // Freed after the draw but before Present, so the frame may not depend on the picture
        // still being alive.
        picture.reset();
        // Another texture may well come to the same address; the frame shown must not pass for the same.
        picture = Window->CreateTexture(Solid({0, 0, 200, 255}));
        Cover(*Window, *picture, 100, 200);
        EXPECT_TRUE(Window->Present());
        // The first frame's left half is drawn from the red texture, the second's from the first blue one.
        const std::uint8_t red = frame == 0 ? 200 : 0;
        EXPECT_EQ(PixelAt(*Window, 25), (std::vector<std::uint8_t>{red, 0, static_cast<std::uint8_t>(200 - red)}));
        EXPECT_EQ(PixelAt(*Window, 125), (std::vector<std::uint8_t>{0, 0, 200}));
    }
}

TEST_F(GameWindowTest, MesasSoftwareDriverDrawsWithNoMoreThanAFewThreadsUnlessThePlayerSetsANumber) {
    unsigned most = kMostSoftwareDrawingThreads;
    if (!kPlayersDrawingThreads.empty()) {
        const std::string& own = kPlayersDrawingThreads;
        // The whole text must be a number: "4" passes, while "4x" stops at the x and skips the
        // test.
        if (std::from_chars(own.data(), own.data() + own.size(), most).ptr != own.data() + own.size()) {
            GTEST_SKIP() << "LP_NUM_THREADS is not a number: " << own;
        }
    }
    Window->Begin(kBlack, nullptr);
    Window->Present();
    unsigned drawingThreads = 0;
    // Linux lists the threads of the process here, with a thread's name in its file `comm`.
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        drawingThreads += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    if (drawingThreads == 0) GTEST_SKIP() << "The screen is not drawn by Mesa's software driver";
    EXPECT_LE(drawingThreads, most);
}

TEST(DesktopDeviceTest, AProgramStartedForALinkGetsThePlayersEnvironmentWithoutTheGamesDrawingSettings) {
    PrepareDrawingEnvironment("orvalin-test");
    // An opener that writes down what it was given.
    const TempFolder folder;
    const std::filesystem::path told = folder / "environment";
    {
        std::ofstream opener(folder / "xdg-open");
        // The text goes to a .part file that is then renamed, so once the final file exists it is
        // complete.
        opener << "#!/bin/sh\nenv > '" << told.string() << ".part' && mv '" << told.string() << ".part' '"
               << told.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // The folder goes in front of the existing PATH, so that this xdg-open is found before a real
    // one.
    const std::string path = (folder.Path() / "").string() + ":" + Variable("PATH");
    SDL_setenv("PATH", path.c_str(), SDL_TRUE);

    DesktopDevice device({});
    ASSERT_TRUE(static_cast<Device&>(device).OpenUrl("https://example.com/terms"));
    // The opener runs on its own, so the test polls for its file for up to 500 * 20 ms = 10
    // seconds of sleep.
    for (int i = 0; i < 500 && !std::filesystem::exists(told); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream environment(told);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(environment, line)) names.push_back(line.substr(0, line.find('=')));
    // PATH proves that an environment was written at all; without it, expected counts of 0 below
    // would pass on an empty list.
    EXPECT_THAT(names, testing::Contains("PATH"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "LP_NUM_THREADS"), kPlayersDrawingThreads.empty() ? 0 : 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "SDL_VIDEO_X11_WMCLASS"), kPlayersWindowClass.empty() ? 0 : 1);
}

TEST_F(GameWindowTest, TheWindowHasNoDepthBuffer) {
    using GetIntegers = void (*)(unsigned, int*);
    const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!SDL_GL_GetCurrentContext() || !getIntegers) GTEST_SKIP() << "The screen is not drawn with OpenGL";
    constexpr unsigned kDepthBits = 0x0D56;
    // Starts at -1 so that a query that writes nothing fails instead of looking like 0 bits.
    int depthBits = -1;
    getIntegers(kDepthBits, &depthBits);
    EXPECT_EQ(depthBits, 0);
}

}  // namespace
}  // namespace orvalin::platform
