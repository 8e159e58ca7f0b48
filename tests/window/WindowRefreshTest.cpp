#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "WindowTest.hpp"

namespace orvalin::platform {
namespace {

constexpr Vec2 kScreen{200, 400};

/// Whether the window's renderer shows each frame in step with the display's refresh.
bool WaitsForTheDisplay() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

/// A frame of a grey band across the screen, and a small square that moves along it.
void DrawFrame(GameWindow& window, Texture& white, int frame) {
    const auto quad = [&](Vec2 min, Vec2 max, std::uint8_t grey) {
        const std::array<std::uint8_t, 4> tint{grey, grey, grey, 255};
        const std::array<Vertex, 4> corners{Vertex{min, tint, {0.5f, 0.5f}}, Vertex{{max.x, min.y}, tint, {0.5f, 0.5f}},
                                            Vertex{max, tint, {0.5f, 0.5f}},
                                            Vertex{{min.x, max.y}, tint, {0.5f, 0.5f}}};
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        window.Draw({&white, Blend::Alpha, std::nullopt, corners, indices});
    };
    window.Begin(kBlack, nullptr);
    quad({0, 100}, {200, 300}, 120);
    quad({static_cast<float>(frame * 4), 180}, {static_cast<float>(frame * 4 + 16), 196}, 250);
}

class WindowRefreshTest : public WindowTest {
protected:
    /// Draws frames that each change a little, and returns how many screens they drew.
    double PlayFrames(GameWindow& window) {
        const std::unique_ptr<Texture> white = window.CreateTexture({1, 1, Bytes(4, 0xFF)});
        for (int frame = 0; frame < 20; ++frame) {
            DrawFrame(window, *white, frame);
            window.Present();
        }
        return ScreensDrawn();
    }
};

TEST_F(WindowRefreshTest, MesasSoftwareDriverIsHeldToTheGamesRateAloneAndKeepsItsPicture) {
    GameWindow& window = Open(kScreen);
    EXPECT_FALSE(WaitsForTheDisplay());
    EXPECT_LT(PlayFrames(window), 5);
}

TEST_F(WindowRefreshTest, AGpusDriverShowsEachFrameInStepWithTheDisplayAndKeepsItsPictureOnceProven) {
    // Mesa's software driver under the name of a GPU's, whose picture is proven rather than known by its name.
    setenv("force_gl_renderer", "AMD Radeon RX 6600 (radeonsi)", 1);
    GameWindow& window = Open(kScreen);
    EXPECT_TRUE(WaitsForTheDisplay());
    EXPECT_LT(PlayFrames(window), 5);
}

}  // namespace
}  // namespace orvalin::platform
