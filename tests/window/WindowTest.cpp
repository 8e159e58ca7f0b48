/*
 * Runs the window under test on a virtual X server. SetUp must have started that server before
 * Open is called, and Open must come before ScreensDrawn, which uses the window.
 */
#include "WindowTest.hpp"

#include <cstdlib>

#include "platform/sdl/DrawingEnvironment.hpp"

namespace orvalin::platform {

void WindowTest::SetUp() {
    if (!VirtualDisplay::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed; scripts/test installs it";
    _display.emplace(1200, 1400);
    // Before any thread starts.
    setenv("DISPLAY", _display->Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PrepareDrawingEnvironment("orvalin-test");
}

GameWindow& WindowTest::Open(Vec2 screenSize) {
    _window.emplace(WindowPlan{.Title = "Orvalin", .ScreenSize = screenSize, .OpensAsLargeAsFits = false});
    _shown.emplace();
    return *_window;
}

double WindowTest::ScreensDrawn() {
    const Vec2 size = _window->OutputSize();
    // On an output of 100 by 200, 40000 drawn pixels give 2.
    return static_cast<double>(_window->TakeDrawnPixels()) / (size.x * size.y);
}

}  // namespace orvalin::platform
