/*
 * Builds small scenes, draws them and reads the triangles back to check order, culling, clipping,
 * batching and cameras. Boxes are told apart by their red tint, so the reds in drawing order show
 * which were drawn and when. The screen is 720 by 1280 with its centre at (360, 640), and y grows
 * downwards in the triangles but upwards in scene positions.
 */
#include <map>

#include "engine/render/Camera.hpp"
#include "engine/render/DrawingTest.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ClipRect.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;
using SceneRendererTest = DrawingTest;

// The reds number the expected order, which differs from the order of creation: the background
// box, the ball in the world, the canvas of order -1, then the canvas of order 5 with parents
// before children and siblings in turn.
TEST_F(SceneRendererTest, SortsByLayerThenOrderThenTree) {
    SceneObject& front = AddCanvas({SortingLayer::UI, 5});
    AddBox(AddBox(front, 4).Object(), 5);
    AddBox(front, 1).Sort = Sorting{SortingLayer::Background};
    for (int red = 6; red < 40; ++red) AddBox(front, red);
    AddBox(AddCanvas({SortingLayer::UI, -1}), 3);
    SceneObject::Create("Ball").Add<SpriteRenderer>(SpriteNamed("white")).Tint.r = 2 / 255.0f;
    Draw();
    EXPECT_THAT(Reds(), testing::SizeIs(39));
    EXPECT_THAT(Reds(), testing::WhenSorted(Reds()));
}

TEST_F(SceneRendererTest, SkipsWhatCannotBeSeen) {
    SceneObject& canvas = AddCanvas();
    AddBox(canvas, 1);
    AddBox(canvas, 2).SetEnabled(false);
    AddBox(canvas, 3).Object().SetActive(false);
    // The centre moves to 360 + 500 = 860, so the box, 100 wide by default, starts at 810, past
    // the right edge at 720.
    AddBox(canvas, 4).Object().SetAnchoredPosition({500, 0});
    AddBox(canvas, 5).Object().Add<CanvasGroup>().Alpha = 0;
    AddBox(canvas, 6).Object().SetLocalScale(0);
    SceneObject& hidden = AddCanvas();
    AddBox(hidden, 7);
    hidden.Get<Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_THAT(Reds(), ElementsAre(1));
}

TEST_F(SceneRendererTest, TrimsAHugeBackdropToTheScreenWithoutMovingItsPicture) {
    AddBox(AddCanvas(), 1, {4 * 720, 100});
    Draw();
    ExpectBounds({{0, 590}, {720, 690}});
    const Rect& region = SpriteNamed("white")->Region;
    const Vec2 corner = Drawn.at(0).Corners[0].Uv * Resources::Instance().Atlas().Size();
    // The box is 2880 wide and runs from -1080 to 1800, so the screen's left edge falls 1080 /
    // 2880 = 3/8 into the picture.
    EXPECT_NEAR(corner.x, region.Min.x + region.Size().x * 3 / 8, 0.01f);
    EXPECT_NEAR(corner.y, region.Min.y, 0.01f);
}

TEST_F(SceneRendererTest, SolidBoxesLeaveTheAtlasAloneAndAnOpaqueOneOverTheScreenHidesWhatIsBelow) {
    SceneObject& canvas = AddCanvas();
    AddBox(canvas, 1);
    Image& cover = AddBox(canvas, 2);
    AddBox(canvas, 3).Tint.a = 0.5f;
    canvas.AddChild("Picture").SetSize({100, 100}).Add<Image>(SpriteNamed("ui/round_8")).Tint.r = 4 / 255.0f;
    struct Case {
        Vec2 Size;
        float Alpha;
        std::vector<int> Reds;
    };
    // Only a cover that is fully opaque and reaches over the whole screen drops box 1: a height of
    // 1200 leaves 40 pixels free above and below, and an alpha of 0.99 lets it show through.
    for (const auto& [size, alpha, reds] :
         {Case{{720, 1280}, 1, {2, 3, 4}}, Case{{2000, 2000}, 1, {2, 3, 4}}, Case{{720, 1200}, 1, {1, 2, 3, 4}},
          Case{{720, 1280}, 0.99f, {1, 2, 3, 4}}}) {
        cover.Object().SetSize(size);
        cover.Tint.a = alpha;
        Draw();
        EXPECT_EQ(Reds(), reds) << size.y << " " << alpha;
    }

    using Kind = std::pair<Texture*, Blend>;
    std::map<int, Kind> kinds;
    for (const Triangle& triangle : Drawn) kinds[triangle.Tint()[0]] = {triangle.Source, triangle.Mode};
    // The last case left the cover at alpha 0.99, so it still blends here; a null source means
    // that no texture is used.
    EXPECT_EQ(kinds[2], Kind(nullptr, Blend::Alpha));
    EXPECT_EQ(kinds[3], Kind(nullptr, Blend::Alpha));
    EXPECT_EQ(kinds[4], Kind(&Resources::Instance().Atlas(), Blend::Alpha));
    cover.Tint.a = 1;
    Draw();
    EXPECT_EQ(Drawn.at(0).Mode, Blend::Opaque);
}

TEST_F(SceneRendererTest, NestedGroupsMultiplyAndNestedClipsIntersect) {
    SceneObject& outer = AddCanvas().AddChild("Outer").SetSize({200, 200});
    SceneObject& inner = outer.AddChild("Inner").SetSize({200, 200}).SetAnchoredPosition({150, 50});
    for (SceneObject* object : {&outer, &inner}) {
        object->Add<ClipRect>();
        object->Add<CanvasGroup>().Alpha = 0.5f;
    }
    inner.Get<CanvasGroup>()->Greyed = 1;
    AddBox(inner, 0, {400, 400}).Mode = Blend::Additive;
    Draw();
    ASSERT_FALSE(Drawn.empty());
    // The two alphas multiply to 0.25, which is 64 of 255, and full greying makes red, green and
    // blue equal.
    EXPECT_THAT(Drawn[0].Tint(), ElementsAre(107, 107, 107, 64));
    // The outer clip spans x 260 to 460 and y 540 to 740, the inner one x 410 to 610 and y 490 to
    // 690; this is what they share.
    EXPECT_EQ(Drawn[0].Clip, (Rect{{410, 540}, {460, 690}}));
    EXPECT_EQ(Drawn[0].Mode, Blend::Additive);
}

TEST_F(SceneRendererTest, BatchingNeverPutsAPictureUnderTheTextThatItCovers) {
    SceneObject& canvas = AddCanvas();
    AddBox(canvas, 1).Object().Add<Label>("7").Tint.r = 2 / 255.0f;
    SceneObject& later = AddBox(canvas, 3).Object();
    Draw();
    // Boxes 1 and 3 could share a batch, but 3 lies over the text 2 and must wait for it. Moved
    // 100 aside it only touches box 1, so both boxes go in one call and the text in another.
    EXPECT_THAT(Reds(), ElementsAre(1, 2, 3));

    later.SetAnchoredPosition({100, 0});
    Draw();
    EXPECT_EQ(SceneRenderer::Instance().DrawCalls(), 2);
}

TEST_F(SceneRendererTest, ABusyBoardTakesAHandfulOfDrawCalls) {
    const Sprite* picture = SpriteNamed("ui/round_8");
    for (int i = 0; i < 132; ++i) {
        SceneObject& brick = SceneObject::Create("Brick").SetPosition(Vec2(i % 11 - 5, i / 11 - 5) * 0.64f);
        brick.Add<SpriteRenderer>(picture).Size = Vec2(0.62f);
        brick.Add<Label>(std::to_string(i * 7)).Material = {{0, -2}, kBlack};
    }
    for (int i = 0; i < 300; ++i) {
        SceneObject& ball = SceneObject::Create("Ball").SetPosition(Vec2(i % 20 - 10, i / 20 - 7) * 0.3f);
        ball.Add<SpriteRenderer>(picture);
        auto& glow = ball.Add<SpriteRenderer>(picture);
        glow.Mode = Blend::Additive;
        glow.Sort = Sorting{SortingLayer::Game, 1};
    }
    Draw();
    // A lower bound: nine slices of two triangles for a brick's picture, two quads for a ball with
    // its glow, and the digits on top.
    EXPECT_GT(Drawn.size(), 132 * 18 + 300 * 4);
    EXPECT_EQ(SceneRenderer::Instance().DrawCalls(), 4);
}

TEST_F(SceneRendererTest, TheLastCameraEnabledShowsTheWorldAndCanvasesFollowIt) {
    SceneObject::Create("First").Add<Camera>();
    auto& camera = SceneObject::Create("Second").SetPosition({1, 2}).Add<Camera>();
    camera.OrthographicSize = 3.2f;
    SceneObject& ball = SceneObject::Create("Ball").SetPosition({2, 3});
    ball.Add<SpriteRenderer>(SpriteNamed("white")).Size = Vec2{1, 1};
    Draw();
    // Half the height, 640 pixels, shows 3.2 units, so a unit is 200 pixels. The ball is (1, 1)
    // from the camera, which puts its centre at (560, 440).
    ExpectBounds({{460, 340}, {660, 540}});
    EXPECT_NEAR(Length(ScreenToWorld({560, 440}) - Vec2{2, 3}), 0, 1e-5f);

    ball.SetActive(false);
    AddBox(AddCanvas());
    camera.Object().SetPosition({-0.37f, 0.11f});
    Draw();
    ExpectBounds({{310, 590}, {410, 690}});

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main()->Object().Name, "First");
}

TEST_F(SceneRendererTest, ACameraWithATargetDrawsOnlyItsOwnCanvasesAndComesFirst) {
    AddBox(AddCanvas({SortingLayer::Background}), 1);
    auto& camera = SceneObject::Create("MaskCamera").Add<Camera>();
    camera.Target = Graphics::Instance().CreateTarget(72, 128);
    AddBox(Canvas::AddTo(camera.Object().AddChild("Mask"), {}).Object(), 2);
    Draw();
    EXPECT_EQ(Camera::Main(), nullptr);
    // The target comes first and gets only box 2. The screen then shows both canvases, the
    // camera's own one included.
    EXPECT_THAT(Reds(), ElementsAre(2, 1, 2));
    // Keeps the quad drawn into the target, where 72 pixels stand for 720 and the box of 100
    // shrinks to 10.
    Drawn.resize(2);
    ExpectBounds({{31, 59}, {41, 69}});
}

}  // namespace
}  // namespace orvalin
