#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "ShownWindow.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "support/VirtualDisplay.hpp"

namespace orvalin::platform {

/// A real window on a virtual X server of the test's own, drawn by Mesa's software driver as on a machine without a
/// GPU. Skipped where Xvfb is not installed.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;

    /// At the screen's size. Variables for the drawing libraries must be set before.
    GameWindow& Open(Vec2 screenSize);

    ShownWindow& Shown() { return *_shown; }

    /// How many screens the frames shown since the last call drew.
    double ScreensDrawn();

private:
    std::optional<VirtualDisplay> _display;
    std::optional<GameWindow> _window;
    std::optional<ShownWindow> _shown;
};

}  // namespace orvalin::platform
