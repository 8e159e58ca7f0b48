/*
 * Draws quads into an offscreen screen of 64 x 32 pixels and reads single pixels back to check
 * filtering, clipping, blending and render targets.
 */
#include <gmock/gmock.h>

#include "platform/sdl/OffscreenGraphics.hpp"

namespace orvalin::platform {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class OffscreenGraphicsTest : public testing::Test {
protected:
    /// Stretches the texture over the whole 64 x 32 screen.
    void Cover(Texture& texture, Blend mode = Blend::Alpha, std::optional<Rect> clip = {}) {
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        const Vertex corners[] = {
            {{0, 0}, white, {0, 0}}, {{64, 0}, white, {1, 0}}, {{64, 32}, white, {1, 1}}, {{0, 32}, white, {0, 1}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        Screen.Draw({&texture, mode, clip, corners, indices});
    }

    // Rows are stored from the top, four bytes a pixel. The three colour bytes come back as floats
    // so that FloatNear can match them; alpha is left out.
    std::vector<float> ColorAt(int x, int y) {
        const Bitmap picture = Screen.ReadScreen();
        const auto pixel = picture.Pixels.begin() + (y * picture.Width + x) * 4;
        return {pixel, pixel + 3};
    }

    OffscreenGraphics Screen{{64, 32}};
};

TEST_F(OffscreenGraphicsTest, FiltersLinearlyWithTheFirstRowOnTop) {
    const auto redOverBlue = Screen.CreateTexture({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
    Screen.Begin(kBlack, nullptr);
    Cover(*redOverBlue);
    EXPECT_THAT(ColorAt(5, 0), ElementsAre(255, 0, 0));
    // The centre of row 16 lies at 16.5 / 32 of the height, 0.53 of the way from the red texel's
    // centre to the blue one's: about 120 red and 135 blue.
    EXPECT_THAT(ColorAt(5, 16), ElementsAre(FloatNear(120, 12), 0, FloatNear(135, 12)));
    EXPECT_THAT(ColorAt(5, 31), ElementsAre(0, 0, 255));
}

TEST_F(OffscreenGraphicsTest, ClipsAddsAndDrawsFromATarget) {
    const auto target = Screen.CreateTarget(4, 4);
    Screen.Begin({0, 1, 0}, target.get());
    Screen.Begin({1, 0, 0}, nullptr);
    Cover(*target, Blend::Additive, Rect{{0, 0}, {10, 10}});
    // An empty clip has to draw nothing. Taken for no clip, it would paint the probed pixels
    // green.
    Cover(*target, Blend::Alpha, Rect{{20, 20}, {20, 20}});
    EXPECT_THAT(ColorAt(9, 9), ElementsAre(255, 255, 0));
    EXPECT_THAT(ColorAt(10, 9), ElementsAre(255, 0, 0));
    EXPECT_THAT(ColorAt(9, 10), ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace orvalin::platform
