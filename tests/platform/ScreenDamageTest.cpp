/*
 * Checks which parts of a screen ScreenDamage reports as changed from one frame to the next, and
 * that SdlGraphics draws the right picture when it redraws just those parts. The first tests feed
 * quads straight to a ScreenDamage: Begin opens a frame, Add takes its batches, and Changes
 * compares it with the frame before. The later ones draw through a real software renderer into a
 * surface, where pixels can be read, counted or altered between frames.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "platform/sdl/ScreenDamage.hpp"
#include "platform/sdl/SdlGraphics.hpp"

namespace orvalin::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr glm::ivec2 kSize{320, 256};
constexpr PixelArea kWhole{{0, 0}, kSize};

/// One quad, from `min` to `max`, and what it is drawn with.
struct Quad {
    Vec2 Min;
    Vec2 Max;
    std::array<std::uint8_t, 4> Tint{255, 255, 255, 255};
    Texture* Source = nullptr;
    Blend Mode = Blend::Alpha;
    std::optional<Rect> Clip;
    /// The part of the source that it shows.
    Rect Uv{{0, 0}, {1, 1}};
};

/// Hands the quads to `draw` as batches, one each.
void DrawQuads(const std::vector<Quad>& quads, const std::function<void(const TriangleBatch&)>& draw) {
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    for (const Quad& quad : quads) {
        const Rect& uv = quad.Uv;
        // The corners go round from Min, so the two triangles share the diagonal from Min to Max.
        const std::array<Vertex, 4> corners{
            Vertex{quad.Min, quad.Tint, uv.Min}, Vertex{{quad.Max.x, quad.Min.y}, quad.Tint, {uv.Max.x, uv.Min.y}},
            Vertex{quad.Max, quad.Tint, uv.Max}, Vertex{{quad.Min.x, quad.Max.y}, quad.Tint, {uv.Min.x, uv.Max.y}}};
        draw({quad.Source, quad.Mode, quad.Clip, corners, kIndices});
    }
}

std::vector<PixelArea> ChangesBetween(const std::vector<Quad>& before, const std::vector<Quad>& after,
                                      Color background = kBlack) {
    ScreenDamage damage;
    for (const auto* quads : {&before, &after}) {
        // The frames are told apart by address, as their quads may be equal. The background
        // applies to the second frame alone; the first is always black, so passing another colour
        // is itself a change.
        damage.Begin(kSize, quads == &after ? background : kBlack);
        DrawQuads(*quads, [&](const TriangleBatch& batch) { damage.Add(batch); });
    }
    return damage.Changes();
}

/// Stands for a texture, which the damage knows only by its address.
struct Blank final : Texture {
    Vec2 Size() const override { return {1, 1}; }
    void Update(int /*x*/, int /*y*/, const Bitmap& /*pixels*/) override {}
};

// Goes pixel by pixel, so several areas may cover the pixels between them. Max is exclusive, and
// an empty range counts as covered.
bool Covers(const std::vector<PixelArea>& areas, const PixelArea& pixels) {
    for (int y = pixels.Min.y; y < pixels.Max.y; ++y) {
        for (int x = pixels.Min.x; x < pixels.Max.x; ++x) {
            const PixelArea pixel{{x, y}, {x + 1, y + 1}};
            if (std::none_of(areas.begin(), areas.end(),
                             [&](const PixelArea& a) { return !a.Meet(pixel).IsEmpty(); })) {
                return false;
            }
        }
    }
    return true;
}

// Pixels in overlapping areas count more than once, so this is never less than the number of
// pixels covered.
int AreaOf(const std::vector<PixelArea>& areas) {
    int total = 0;
    for (const PixelArea& area : areas) total += area.Area();
    return total;
}

TEST(ScreenDamageTest, AFirstFrameIsWholeAndTheSameFrameAgainChangesNothing) {
    ScreenDamage damage;
    const std::vector<Quad> scene{{{10, 10}, {50, 40}}, {{100, 100}, {300, 200}, {200, 0, 0, 128}}};
    damage.Begin(kSize, kBlack);
    DrawQuads(scene, [&](const TriangleBatch& batch) { damage.Add(batch); });
    // With no earlier frame to compare with, nothing on the screen can be kept.
    EXPECT_THAT(damage.Changes(), ElementsAre(kWhole));
    damage.Begin(kSize, kBlack);
    DrawQuads(scene, [&](const TriangleBatch& batch) { damage.Add(batch); });
    EXPECT_THAT(damage.Changes(), IsEmpty());
    // Another size invalidates the whole picture, even with no quads in the frame, and the area
    // reported has the new size.
    damage.Begin({kSize.x, kSize.y + 1}, kBlack);
    EXPECT_THAT(damage.Changes(), ElementsAre(PixelArea{{0, 0}, {kSize.x, kSize.y + 1}}));
}

TEST(ScreenDamageTest, WhatChangesIsWhereAQuadWasAndWhereItIsAndLittleElse) {
    Blank blank;
    Texture* const texture = &blank;
    const Quad still{{0, 0}, {320, 40}};
    // The left edge at 100.5 cuts through pixel 100, so the changes have to begin at 100, not at
    // 101.
    const Quad small{{100.5f, 100}, {120, 110}};
    struct Case {
        const char* What;
        Quad After;
        /// Where the changes must reach.
        PixelArea Changed;
    };
    const std::vector<Case> cases{
        {"moved", {{200, 150}, {219.5f, 160}}, {{200, 150}, {220, 160}}},
        {"tinted", {small.Min, small.Max, {255, 255, 255, 254}}, {{100, 100}, {120, 110}}},
        {"textured", {small.Min, small.Max, small.Tint, texture}, {{100, 100}, {120, 110}}},
        {"added", {small.Min, small.Max, small.Tint, nullptr, Blend::Additive}, {{100, 100}, {120, 110}}},
        {"clipped",
         {small.Min, small.Max, small.Tint, nullptr, Blend::Alpha, Rect{{0, 0}, {110, 256}}},
         {{100, 100}, {120, 110}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const std::vector<PixelArea> changes = ChangesBetween({still, small}, {still, test.After});
        // Holds in each case: where the quad was has to be drawn again, even when it moved
        // elsewhere.
        EXPECT_TRUE(Covers(changes, {{100, 100}, {121, 110}}));
        EXPECT_TRUE(Covers(changes, test.Changed));
        // Keeps the answer from being right merely by being large: sixteen tiles' worth of pixels
        // at most.
        EXPECT_LE(AreaOf(changes), 4 * 4 * ScreenDamage::kTileSide * ScreenDamage::kTileSide);
        // The still quad along the top is not drawn again.
        EXPECT_FALSE(Covers(changes, {{0, 0}, {1, 1}}));
    }
}

TEST(ScreenDamageTest, OrderCountsAndARefreshedTextureChangesWhereItIsDrawnFromThere) {
    const Quad red{{0, 0}, {100, 100}, {255, 0, 0, 128}};
    const Quad blue{{50, 50}, {150, 150}, {0, 0, 255, 128}};
    // Both frames hold the same quads, and a comparison that ignored their order would find
    // nothing. Being half transparent, they mix differently where they overlap, from 50 to 100.
    const std::vector<PixelArea> swapped = ChangesBetween({red, blue}, {blue, red});
    EXPECT_TRUE(Covers(swapped, {{50, 50}, {100, 100}}));

    // The left half of a texture, and its right half.
    Blank blank;
    const Quad left{{10, 10}, {20, 20}, red.Tint, &blank, Blend::Alpha, {}, {{0, 0}, {0.5f, 1}}};
    const Quad right{{100, 10}, {110, 20}, red.Tint, &blank, Blend::Alpha, {}, {{0.6f, 0}, {1, 1}}};
    // The quads show the texture from 0 to 0.5 and from 0.6 to 1. A refreshed part from 0.5 to 0.6
    // merely touches both and still changes both, while one from 0.52 to 0.58 lies in the gap and
    // changes neither.
    const struct {
        Rect Refreshed;
        bool ChangesLeft;
        bool ChangesRight;
    } cases[] = {{ScreenDamage::kWholeTexture, true, true},
                 {{{0.7f, 0.2f}, {0.8f, 0.3f}}, false, true},
                 {{{0.5f, 0}, {0.6f, 1}}, true, true},
                 {{{0.52f, 0}, {0.58f, 1}}, false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Refreshed.Min.x << " " << test.Refreshed.Max.x);
        ScreenDamage damage;
        for (int frame = 0; frame < 3; ++frame) {
            damage.Begin(kSize, kBlack);
            DrawQuads({left, right}, [&](const TriangleBatch& b) { damage.Add(b, std::span(&test.Refreshed, 1)); });
            // The first frame is whole whatever was refreshed. The two after it have the same
            // quads, so a change there comes from the refreshed part, which has to count again in
            // every frame that names it.
            if (frame == 0) continue;
            EXPECT_EQ(Covers(damage.Changes(), {{10, 10}, {20, 20}}), test.ChangesLeft);
            EXPECT_EQ(Covers(damage.Changes(), {{100, 10}, {110, 20}}), test.ChangesRight);
        }
    }
}

TEST(ScreenDamageTest, ManyOrLargeChangesBecomeAFewAreasOrTheWholeScreen) {
    std::vector<Quad> before;
    std::vector<Quad> after;
    // Forty small quads, spread over the screen, each move by one pixel. That is more separate
    // places than may be reported, so they have to be merged without losing any.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Vec2 place{static_cast<float>(column * 40), static_cast<float>(row * 50)};
            before.push_back({place, place + Vec2(4, 4)});
            after.push_back({place + Vec2(1, 0), place + Vec2(5, 4)});
        }
    }
    const std::vector<PixelArea> scattered = ChangesBetween(before, after);
    EXPECT_LE(scattered.size(), static_cast<std::size_t>(ScreenDamage::kMostAreas));
    for (const Quad& quad : after) EXPECT_TRUE(Covers(scattered, {quad.Min, quad.Max}));

    // The changed quad covers 200 of the 256 rows, 78 percent of the screen, so the answer is
    // expected to be the whole screen.
    EXPECT_THAT(ChangesBetween({{{0, 0}, {320, 100}}}, {{{0, 0}, {320, 200}}}), ElementsAre(kWhole));
    EXPECT_THAT(ChangesBetween({}, {}, kWhite), ElementsAre(kWhole));
}

/// Draws into a surface, which keeps its picture as a window of Mesa's software drivers does.
class SurfaceScreen final : public SdlGraphics {
public:
    explicit SurfaceScreen(bool keepsPicture)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(SDL_CreateSoftwareRenderer(_surface)) {
        HoldFrames();
        // The flag is what the tests vary: with it the screen may redraw just the changed parts,
        // without it each frame is drawn whole, which gives a picture to compare with.
        SetKeepsPicture(keepsPicture);
    }
    ~SurfaceScreen() override {
        // The renderer draws into the surface, so the surface is freed after it.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SurfaceScreen(const SurfaceScreen&) = delete;
    SurfaceScreen& operator=(const SurfaceScreen&) = delete;

    // Tells whether there was a frame to show. Refilling a texture is enough for that, even if no
    // pixel is drawn again; a frame equal to the last gives false.
    bool Show() { return ShowFrame(false); }

    /// Writes a pixel behind the renderer's back.
    void Poke(int x, int y, std::array<std::uint8_t, 4> pixel) {
        // Drawing still queued would otherwise land on top of the poked pixel.
        SDL_RenderFlush(_renderer);
        std::memcpy(static_cast<std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4, pixel.data(), 4);
    }

private:
    SDL_Renderer* Renderer() override { return _renderer; }
    Rect ScreenArea() override { return {{0, 0}, kSize}; }

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

Bitmap Checkers() {
    Bitmap picture{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i) {
        // Squares of 8 x 8 pixels. As a row has 64 pixels, i / 8 is odd or even just as the
        // column's square is, and i / 64 / 8 adds the row's square: pixel (8, 0) gives 1 and is
        // dark, pixel (8, 8) gives 65 + 1 = 66 and is bright.
        const std::uint8_t on = (i / 8 + i / 64 / 8) % 2 == 0 ? 255 : 40;
        // Alpha stays below 255, so a part blended a second time over its old picture would come
        // out different.
        picture.Pixels.insert(picture.Pixels.end(), {on, 90, static_cast<std::uint8_t>(255 - on), 200});
    }
    return picture;
}

// A screen drawn again only where it changed must show what one drawn whole shows, frame after frame: moving and
// blinking quads, a clip, a texture refilled between frames and one drawn into now and then. SDL's own renderer
// samples a scaled picture differently where it is clipped, so the pictures are drawn at their own size.
TEST(SdlGraphicsTest, AScreenDrawnWhereItChangedShowsWhatOneDrawnWholeShows) {
    SurfaceScreen kept(true);
    SurfaceScreen whole(false);
    struct Pictures {
        std::unique_ptr<Texture> Still;
        std::unique_ptr<Texture> Target;
        /// Drawn from its left half only.
        std::unique_ptr<Texture> Halved;
    };
    // A texture belongs to the renderer that made it, so each screen has its own set, filled
    // alike. Declared after the screens, the textures are destroyed before their renderers.
    std::array<Pictures, 2> pictures;
    std::array<SurfaceScreen*, 2> screens{&kept, &whole};
    for (std::size_t i = 0; i < 2; ++i) {
        pictures[i] = {screens[i]->CreateTexture(Checkers()), screens[i]->CreateTarget(8, 8),
                       screens[i]->CreateTexture(Checkers())};
    }
    for (int frame = 0; frame < 24; ++frame) {
        for (std::size_t i = 0; i < 2; ++i) {
            SurfaceScreen& screen = *screens[i];
            if (frame == 12) pictures[i].Still->Update(3, 5, {1, 1, {0, 255, 0, 255}});
            const bool isTargetDrawn = frame % 5 == 0;
            // In the four frames between, the target keeps its last colour, and the quad that
            // shows it should look the same.
            if (isTargetDrawn) {
                // The target is filled before the screen's own frame begins, so the quad drawn
                // from it later shows this frame's colour.
                screen.Begin({static_cast<float>(frame) / 24, 0, 1, 1}, pictures[i].Target.get());
            }
            screen.Begin({0.1f, 0.1f, 0.2f, 1}, nullptr);
            const auto f = static_cast<float>(frame);
            // One frame in three is bright, so the quad changes on two frames and stays the same
            // on the third.
            const std::uint8_t blink = frame % 3 == 0 ? 255 : 100;
            // The moving quad's right edge falls between pixels, and the clip of the fifth quad
            // widens by 4 a frame: empty in frame 0, and past the quad's own edge from frame 20
            // on.
            DrawQuads({{{0, 0}, {320, 30}, {60, 60, 60, 255}, nullptr, Blend::Opaque},
                       {{20, 40}, {84, 104}, {255, 255, 255, 128}, pictures[i].Still.get()},
                       {{f * 9, 50 + f * 3}, {f * 9 + 33.5f, 90 + f * 3}, {255, 200, 0, 180}},
                       {{250, 200}, {280, 230}, {blink, 0, 0, 255}, nullptr, Blend::Additive},
                       {{100, 100},
                        {200, 200},
                        {0, 255, 255, 160},
                        nullptr,
                        Blend::Alpha,
                        Rect{{120, 0}, {120 + f * 4, 256}}},
                       {{5, 200}, {13, 208}, {255, 255, 255, 255}, pictures[i].Target.get()},
                       {{200, 20},
                        {232, 84},
                        {255, 255, 255, 255},
                        pictures[i].Halved.get(),
                        Blend::Alpha,
                        {},
                        Rect{{0, 0}, {0.5f, 1}}}},
                      [&](const TriangleBatch& batch) { screen.Draw(batch); });
            // Filled as a frame is drawn: where it is not drawn from, then where it is, after and before it is drawn.
            const Bitmap dot{2, 2, Bytes(2 * 2 * 4, static_cast<std::uint8_t>(frame * 10))};
            // The dots land at columns 41 to 62, all in the right half, which the usual quad does
            // not show.
            if (frame % 4 == 1) pictures[i].Halved->Update(40 + frame, 8, dot);
            if (frame == 14) pictures[i].Halved->Update(6, 30, dot);
            // This one frame draws the texture's right half too, so the dots put there in earlier
            // frames have to appear although they caused no redrawing at the time.
            if (frame == 19) {
                DrawQuads({{{150, 150}, {182, 214}, {255, 255, 255, 255}, pictures[i].Halved.get()}},
                          [&](const TriangleBatch& batch) { screen.Draw(batch); });
            }
            screen.Show();
            // Comes after the frame was shown, so the change belongs to the next frame and must
            // not be forgotten when that one begins.
            if (frame == 8) pictures[i].Halved->Update(12, 40, dot);
        }
        SCOPED_TRACE(frame);
        // Stops at the first difference, since a wrong pixel that is kept would also spoil the
        // frames after it.
        ASSERT_EQ(kept.ReadScreen().Pixels, whole.ReadScreen().Pixels);
    }
}

}  // namespace
}  // namespace orvalin::platform

namespace orvalin::platform {
namespace {

TEST(SdlGraphicsTest, FillingPartOfATextureRedrawsOnlyWhereThatPartIsDrawn) {
    SurfaceScreen screen(true);
    const std::unique_ptr<Texture> picture = screen.CreateTexture(Checkers());
    const auto frame = [&] {
        screen.Begin(kBlack, nullptr);
        // The picture's left half.
        DrawQuads(
            {{{10, 10}, {42, 74}, {255, 255, 255, 255}, picture.get(), Blend::Alpha, {}, Rect{{0, 0}, {0.5f, 1}}}},
            [&](const TriangleBatch& batch) { screen.Draw(batch); });
        return screen.Show();
    };
    ASSERT_TRUE(frame());
    // Taking the count also clears it, so the first frame, which is drawn whole, does not weigh on
    // the checks below.
    screen.TakeDrawnPixels();
    const Bitmap dot{2, 2, Bytes(2 * 2 * 4, 0x80)};
    // Column 50 lies in the right half, which the quad does not show: the frame counts as new, but
    // no pixel is drawn.
    picture->Update(50, 20, dot);
    EXPECT_TRUE(frame());
    EXPECT_EQ(screen.TakeDrawnPixels(), 0U);
    picture->Update(10, 20, dot);
    EXPECT_TRUE(frame());
    // Column 10 is shown, and the quad's whole 32 x 64 pixels are redrawn, not just the dot.
    EXPECT_GE(screen.TakeDrawnPixels(), 32U * 64U);
    EXPECT_FALSE(frame());
}

TEST(SdlGraphicsTest, AScreenThatKeepsItsPictureIsDrawnAgainOnlyWhereItChanged) {
    SurfaceScreen screen(true);
    const auto pixelAt = [&](int x, int y) {
        const Bitmap picture = screen.ReadScreen();
        const auto at = picture.Pixels.begin() + (y * picture.Width + x) * 4;
        return std::vector<std::uint8_t>(at, at + 3);
    };
    // The blue quad covers the whole screen and never changes, so it has to be drawn again just
    // where the red one was or is.
    const auto frame = [&](float left) {
        screen.Begin(kBlack, nullptr);
        DrawQuads({{{0, 0}, {320, 256}, {0, 0, 90, 255}}, {{left, 10}, {left + 10, 20}, {200, 0, 0, 255}}},
                  [&](const TriangleBatch& batch) { screen.Draw(batch); });
        return screen.Show();
    };
    ASSERT_TRUE(frame(10));
    // The renderer knows nothing of this green pixel, which lies far from the moving quad. If it
    // survives the next frame, that part of the screen was not drawn again.
    screen.Poke(300, 250, {0, 255, 0, 255});
    ASSERT_TRUE(frame(30));
    EXPECT_EQ(pixelAt(300, 250), (std::vector<std::uint8_t>{0, 255, 0}));
    // The red quad's old place has to show the blue beneath it again.
    EXPECT_EQ(pixelAt(15, 15), (std::vector<std::uint8_t>{0, 0, 90}));
    EXPECT_EQ(pixelAt(35, 15), (std::vector<std::uint8_t>{200, 0, 0}));
}

}  // namespace
}  // namespace orvalin::platform
