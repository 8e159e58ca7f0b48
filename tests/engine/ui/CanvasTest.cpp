/*
 * Checks how a canvas gets its size from the screen and its place from the camera, and that one
 * inside another canvas goes by the outer one's units. Sizes are in canvas units, a hundred to one
 * of the world's.
 */
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using CanvasTest = EngineTest;

TEST_F(CanvasTest, HasItsSizeWhileInactiveAndAHundredUnitsToTheWorldsOne) {
    // The canvas is at least 720 by 1280 and grows along the side with room to spare. For 1536 x
    // 2048 the height decides: 2048 / 1280 = 1.6 pixels a unit, and 1536 / 1.6 = 960 units of
    // width. The camera's size is half the height in world units, so 1280 gives 6.4.
    const struct {
        Vec2 Screen;
        Vec2 Size;
        float CameraSize;
    } cases[] = {{{1080, 1920}, {720, 1280}, 6.4f}, {{1080, 2400}, {720, 1600}, 8}, {{1536, 2048}, {960, 1280}, 6.4f}};
    for (const auto& device : cases) {
        Outside.TheDevice.Facts.ScreenSize = device.Screen;
        Restart();
        SceneObject& object = SceneObject::Create("Canvas");
        object.SetActive(false);
        Canvas::AddTo(object, {});
        EXPECT_EQ(object.Size(), device.Size);
        EXPECT_EQ(object.LocalScale().x, 0.01f);

        SceneObject::Create("Camera").SetPosition({1, 2}).Add<Camera>().OrthographicSize = device.CameraSize;
        Frames(1);
        EXPECT_EQ(object.LocalScale().x, 0.01f);
        // Screen y grows downwards, so the canvas's lower left corner belongs at the screen's full
        // height.
        EXPECT_NEAR(Length(WorldToScreen(object.WorldRect().Min) - Vec2{0, device.Screen.y}), 0, 0.01f);
    }
}

TEST_F(CanvasTest, WithinAnotherItSharesThatOnesUnits) {
    SceneObject& outer = Canvas::AddTo(SceneObject::Create("Outer"), {}).Object();
    SceneObject& inner = Canvas::AddTo(outer.AddChild("Inner").SetSize({50, 60}), {}).Object();
    SceneObject& moved = Canvas::AddTo(SceneObject::Create("Moved"), {}).Object();
    moved.SetParent(outer);
    Frames(1);
    EXPECT_EQ(inner.Size(), (Vec2{50, 60}));
    EXPECT_EQ(moved.WorldRect(), outer.WorldRect());
}

}  // namespace
}  // namespace orvalin
