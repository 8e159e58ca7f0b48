/*
 * Checks how a picture is cut, cropped and sampled when it is drawn at another size than its own.
 * The tests draw one image or sprite and compare the corners, area and texture coordinates of its
 * triangles with values worked out by hand. Most of them use a made-up sprite with wide borders,
 * and those about smaller copies use a real one from the atlas.
 */
#include <set>

#include "engine/render/DrawingTest.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;

class StretchedPictureTest : public DrawingTest {
protected:
    // Gathers the distinct corner coordinates along one axis in rising order, so a sliced picture
    // gives its outer edges and the cuts between its slices. Corners that meet must agree exactly,
    // or they count as two stops.
    std::set<float> Stops(int axis) const {
        std::set<float> stops;
        for (const Triangle& triangle : Drawn) {
            for (const Vertex& corner : triangle.Corners) stops.insert(corner.Position[axis]);
        }
        return stops;
    }

    /// Its borders are 20 reference pixels.
    const Sprite Rounded{{{0, 0}, {100, 100}}, {40, 40, 40, 40}};
};

TEST_F(StretchedPictureTest, BordersKeepTheirSizeOrShrinkTogether) {
    SceneObject& box = AddCanvas().AddChild("Box").SetSize({200, 100}).SetAnchoredPosition({0.3f, 0});
    box.Add<Image>(&Rounded);
    Draw();
    // The offset of 0.3 is gone: the box stands on whole pixels, at 260 and not 260.3.
    EXPECT_THAT(Stops(0), ElementsAre(260, 280, 440, 460));
    EXPECT_THAT(Stops(1), ElementsAre(590, 610, 670, 690));

    box.SetSize({200, 20});
    Draw();
    // Two borders of 20 do not fit into a height of 20, so they halve to 10 on both axes, which
    // keeps the corners round. The middle row has no height left, hence the single stop at 640.
    EXPECT_THAT(Stops(0), ElementsAre(260, 270, 450, 460));
    EXPECT_THAT(Stops(1), ElementsAre(630, 640, 650));
}

TEST_F(StretchedPictureTest, CornersStayRoundInTheWorldUnderUnevenScale) {
    SceneObject::Create("Brick").SetLocalScale({3, 1}).Add<SpriteRenderer>(&Rounded).Size = Vec2{1, 1};
    Draw();
    // The scale makes the box 300 pixels wide, yet its borders stay at 20 instead of growing to
    // 60.
    EXPECT_THAT(Stops(0), ElementsAre(210, 230, 490, 510));
    EXPECT_THAT(Stops(1), ElementsAre(590, 610, 670, 690));
}

TEST_F(StretchedPictureTest, DrawnSmallAPictureComesFromASmallerCopy) {
    const Sprite* circle = SpriteNamed("ui/circle");
    SceneObject& box = AddCanvas().AddChild("Box");
    box.Add<Image>(circle);
    // At its native size the circle covers half its atlas pixels and still comes from the full
    // copy. At 0.3 of that it covers 0.15 of them and comes from the quarter copy, shrunk to 0.6.
    for (const auto& [part, copy] : {std::pair(1.0f, circle), {0.3f, circle->Half->Half}}) {
        box.SetSize(circle->NativeSize() * part);
        Draw();
        EXPECT_EQ(Drawn.at(0).Corners[0].Uv * Resources::Instance().Atlas().Size(), copy->Region.Min);
    }
}

TEST_F(StretchedPictureTest, WithoutFilteringAPictureComesFromTheCopyNearestItsSize) {
    for (const bool filters : {true, false}) {
        Outside.TheGraphics.Filters = filters;
        // The restart stands between the setting and the lookup, so that the sprite and the scene
        // belong to the run that draws with this setting.
        Restart();
        const Sprite* circle = SpriteNamed("ui/circle");
        AddCanvas().AddChild("Box").SetSize(circle->NativeSize()).Add<Image>(circle);
        Draw();
        const Sprite* copy = filters ? circle : circle->Half;
        EXPECT_EQ(Drawn.at(0).Corners[0].Uv * Resources::Instance().Atlas().Size(), copy->Region.Min);
    }
}

TEST_F(StretchedPictureTest, AnOutlineLeavesOutItsClearMiddleUnlessItIsDrawnOpaque) {
    Sprite outline = Rounded;
    outline.HasClearMiddle = true;
    Image& image = AddCanvas().AddChild("Box").SetSize({200, 100}).Add<Image>(&outline);
    // Opaque drawing replaces what is below even where the picture is clear, so the middle of 160
    // by 60 may be left out only by the modes that blend.
    for (const auto& [mode, area] : {std::pair(Blend::Alpha, 200 * 100 - 160 * 60),
                                     {Blend::Additive, 200 * 100 - 160 * 60},
                                     {Blend::Opaque, 200 * 100}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        image.Mode = mode;
        Draw();
        EXPECT_NEAR(DrawnArea(), area, 1);
    }
}

TEST_F(StretchedPictureTest, UnslicedAndTurnedAnOutlineIsAFrameAroundItsMiddleWithThePictureWhereItWas) {
    Sprite outline = Rounded;
    outline.HasClearMiddle = true;
    SpriteRenderer& flash = SceneObject::Create("Flash").SetLocalRotation(30).Add<SpriteRenderer>(&outline);
    flash.Mode = Blend::Opaque;
    Draw();
    ASSERT_EQ(Drawn.size(), 2U);
    const float whole = DrawnArea();
    // From the whole quad's corners, where each point of the picture falls.
    const std::array<Vertex, 3> quad = Drawn[0].Corners;
    // The first triangle's corners run along one side and then down the next, so corners 0 and 2
    // are opposite and span the whole picture.
    const Vec2 across = quad[1].Position - quad[0].Position;
    const Vec2 down = quad[2].Position - quad[1].Position;
    const Vec2 uvSize = quad[2].Uv - quad[0].Uv;

    flash.Mode = Blend::Alpha;
    Draw();
    // Its slices are 40 of its 100 pixels on each side.
    EXPECT_NEAR(DrawnArea(), whole * (1 - 0.2f * 0.2f), 1);
    for (const Triangle& triangle : Drawn) {
        for (const Vertex& corner : triangle.Corners) {
            // A corner's share of the texture range must equal its share of the quad, or the frame
            // would show the picture shifted or stretched.
            const Vec2 share = (corner.Uv - quad[0].Uv) / uvSize;
            const Vec2 expected = quad[0].Position + across * share.x + down * share.y;
            EXPECT_NEAR(corner.Position.x, expected.x, 1e-3f);
            EXPECT_NEAR(corner.Position.y, expected.y, 1e-3f);
        }
    }
}

TEST_F(StretchedPictureTest, FillsCoverTheirShareFromTheRightSide) {
    using enum Image::FillMethod;
    // Horizontal fills grow from the left, vertical ones from the bottom and radial ones clockwise
    // from the top. A radial 0.125 ends at the top right corner: a triangle of 100 by 50 / 2 =
    // 2500, an eighth of 20000. The 0.05 ends at 10 pixels, inside the border of 20.
    const struct {
        Image::FillMethod Method;
        float Amount;
        Rect Bounds;
    } cases[] = {
        {Horizontal, 0.05f, {{260, 590}, {270, 690}}}, {Horizontal, 0.6f, {{260, 590}, {380, 690}}},
        {Vertical, 0.3f, {{260, 660}, {460, 690}}},    {Radial, 0.125f, {{360, 590}, {460, 640}}},
        {Radial, 0.5f, {{360, 590}, {460, 690}}},      {Radial, 0.625f, {{260, 590}, {460, 690}}},
    };
    Image& image = AddCanvas().AddChild("Box").SetSize({200, 100}).Add<Image>(&Rounded);
    for (const auto& fill : cases) {
        SCOPED_TRACE(fill.Amount);
        image.Fill = fill.Method;
        image.FillAmount = fill.Amount;
        Draw();
        ExpectBounds(fill.Bounds);
        EXPECT_NEAR(DrawnArea(), 200 * 100 * fill.Amount, 1);
    }
}

TEST_F(StretchedPictureTest, AFillCropsThePictureAndMirrorsWithItsObject) {
    Image& image = AddCanvas().AddChild("Box").SetSize({400, 100}).SetLocalScale({-1, 1}).Add<Image>();
    image.RawTexture = Graphics::Instance().CreateTarget(20, 10);
    image.KeepsAspect = true;
    image.FillAmount = 0.25f;
    Draw();
    // The 2:1 texture fits as 200 by 100, from 260 to 460. A quarter of it is 50 wide, and the
    // mirroring puts it at the right edge, where the texture starts.
    ExpectBounds({{410, 590}, {460, 690}});
    for (const Vertex& corner : Drawn.at(0).Corners) EXPECT_NEAR(corner.Uv.x, (460 - corner.Position.x) / 200, 1e-4f);
}

}  // namespace
}  // namespace orvalin
