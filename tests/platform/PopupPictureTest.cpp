/*
 * Builds one popup from the engine's own controls, draws it with the real graphics and text back
 * ends, and checks the resulting pixels at several scales. The fixture's constructor does all the
 * building and drawing, so the tests merely look at the finished picture and the objects kept from
 * it. Positions are given in reference pixels and turned into picture pixels by AreaOf, after
 * which Find and Count look for colours there.
 */
#include <cstdlib>

#include "engine/anim/ParticleSystem.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RecyclingList.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/sdl/OffscreenGraphics.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/text/PangoText.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::platform {
namespace {

constexpr Color kPanel = Color::Hex(0x2A3136);
constexpr Color kRaised = Color::Hex(0x364047);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kGo = Color::Hex(0x35C977);
constexpr Color kBrick = Color::Hex(0x2A8AE0);

struct Sample {
    Font Typeface;
    const char* Text;
};

// Labels keep pointers to these typefaces, so the table has to outlive every popup.
const Sample kSamples[] = {
    {{"Noto Sans Thai Bold", "th"}, "ลากเพื่อเล็งแล้วปล่อยเพื่อยิงลูกบอล ทำลายอิฐทั้งหมดก่อนที่จะเลื่อนลงมาถึงด้านล่างของกระดาน"},
    {{"Noto Sans CJK JP Bold", "ja"},
     "ドラッグでねらって、指を離すとボールを発射。ブロックが下に届く前に全部こわそう。"},
    {{"Noto Sans CJK KR Bold", "ko"},
     "드래그해서 조준하고 손을 떼면 공이 발사됩니다. 벽돌이 바닥에 닿기 전에 모두 부수세요."},
    {{"Noto Sans Bold", "ru"},
     "Потяните, чтобы прицелиться, и отпустите. Разбейте все блоки, пока они не дошли до низа, и получите три звезды "
     "за уровень."},
    {{"Noto Sans Bold", "vi"}, "Kéo để ngắm rồi thả tay để bắn bóng. Hãy phá hết gạch trước khi chúng chạm đáy."},
};

// The sprite's name also serves as the object's name. The object is returned so that a caller can
// stretch it or add a control to it.
SceneObject& AddPicture(SceneObject& parent, const char* sprite, Color tint, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(sprite).SetAnchoredPosition(position).SetSize(size);
    object.Add<Image>(SpriteNamed(sprite)).Tint = tint;
    return object;
}

/// A popup with every kind of control and script, drawn by the real back ends at the scale that is the parameter.
/// The pictures are saved when ORVALIN_PICTURES names a folder.
class PopupPictureTest : public EngineTest, public testing::WithParamInterface<float>, public ListSource {
protected:
    PopupPictureTest() {
        // The engine starts again with this fixture's graphics and text in place of the base
        // class's; both members are already built when the constructor's body runs.
        Restart({Outside.TheClock, Outside.TheFiles, Outside.TheWeb, Outside.TheAudio, Outside.TheDevice, _graphics,
                 _text});
        SceneObject& canvas = Canvas::AddTo(SceneObject::Create("Canvas"), {SortingLayer::UI}).Object();
        SceneObject& popup = AddPicture(canvas, "ui/round_36", kPanel, {0, 0}, {660, 1200});
        popup.AddChild("Title").SetAnchoredPosition({0, 540}).Add<Label>("Cleared!", 56).Material = {{0, -3}, kBlack};
        AddTexts(popup);
        AddControls(popup);
        AddConfetti(popup);
        // Half a second lets the confetti spread while its pieces, which live for 3 seconds, are
        // all still there.
        RunFor(0.5f);
        SceneRenderer::Instance().Draw();
        _picture = _graphics.ReadScreen();
        if (const char* folder = std::getenv("ORVALIN_PICTURES")) {
            // The size in the name keeps the pictures of the different scales from overwriting one
            // another.
            SavePng(_picture, fmt::format("{}/popup-{}x{}.png", folder, _picture.Width, _picture.Height));
        }
    }
    // Stops the engine here, while _graphics and _text still exist; the base class's destructor
    // runs after they are gone.
    ~PopupPictureTest() override { Stop(); }

    /// The object's rectangle in the picture, grown by a margin of reference pixels.
    static Rect AreaOf(const SceneObject& object, float margin = 0) {
        // The margin is added before scaling, so it grows with the picture. Snapping to whole
        // pixels lets the result be compared exactly with bounds that Find puts together from
        // pixels.
        const Rect area = BoundsOf(object.WorldRect(), View::Main().ToSurface(kReferenceScreen));
        return {SnapToPixel((area.Min - margin) * GetParam()), SnapToPixel((area.Max + margin) * GetParam())};
    }

    /// The bounds of the pixels within the area that have that colour.
    Rect Find(Color color, const Rect& area, float tolerance = 0.01f) const {
        Rect bounds = kNoBounds;
        ForEachPixel(area, [&](Vec2 pixel) {
            if (Distance(pixel, color) <= tolerance) bounds = Union(bounds, {pixel, pixel + 1.0f});
        });
        return bounds;
    }

    int Count(Color color, const Rect& area, float tolerance = 0.01f) const {
        int count = 0;
        ForEachPixel(area, [&](Vec2 pixel) { count += Distance(pixel, color) <= tolerance ? 1 : 0; });
        return count;
    }

    // Filled in by the helpers that build the popup, so that the tests can ask where these objects
    // ended up.
    std::vector<SceneObject*> Paragraphs;
    std::vector<SceneObject*> Bricks;
    SceneObject* Track = nullptr;
    SceneObject* List = nullptr;
    SceneObject* Confetti = nullptr;

private:
    template <class Visitor>
    static void ForEachPixel(const Rect& area, Visitor visit) {
        for (int y = static_cast<int>(area.Min.y); y < static_cast<int>(area.Max.y); ++y) {
            for (int x = static_cast<int>(area.Min.x); x < static_cast<int>(area.Max.x); ++x) visit(Vec2(x, y));
        }
    }

    // The largest difference among red, green and blue, on a scale from 0 to 1. Taking the largest
    // rather than the sum means one wrong channel is enough to reject a pixel.
    float Distance(Vec2 pixel, Color color) const {
        const std::size_t at = (static_cast<std::size_t>(pixel.y) * _picture.Width + static_cast<int>(pixel.x)) * 4;
        const auto off = [&](int i, float channel) { return std::abs(_picture.Pixels[at + i] / 255.0f - channel); };
        return std::max({off(0, color.r), off(1, color.g), off(2, color.b)});
    }

    void AddTexts(SceneObject& popup) {
        float y = 420;
        for (const Sample& sample : kSamples) {
            SceneObject& paragraph = popup.AddChild("Paragraph").SetAnchoredPosition({-40, y}).SetSize({520, 76});
            auto& label = paragraph.Add<Label>(sample.Text, 24);
            label.Typeface = &sample.Typeface;
            label.Wraps = true;
            Paragraphs.push_back(&paragraph);
            Bricks.push_back(&AddPicture(popup, "ui/round_8", kBrick, {272, y}, {62, 62}));
            // The rows stand at 420, 324, 228, 132 and 36, so the first three bricks show two
            // digits and the last two show three, each in the typeface of its row.
            Bricks.back()->Add<Label>(y > 200 ? "80" : "808", 27).Typeface = &sample.Typeface;
            y -= 96;
        }
        Bricks.push_back(&AddPicture(popup, "ui/round_8", kBrick, {272, -80}, {62, 62}));
        Bricks.back()->Add<Label>("80", 27);
    }

    void AddControls(SceneObject& popup) {
        // The track reaches from -190 to 110 and the gold clock beside it starts at 143, so a
        // search for gold within the track finds nothing but the fill.
        Track = &AddPicture(popup, "ui/round_16", kBlack, {-40, -80}, {300, 20});
        SceneObject& fill = AddPicture(*Track, "ui/round_16", kGold, {}, {});
        Track->Add<Slider>(fill, &AddPicture(*Track, "ui/circle", kWhite, {}, {40, 40})).SetValue(0.6f);

        SceneObject& toggle = AddPicture(popup, "ui/round_16", kGo, {-270, -80}, {60, 60});
        toggle.Add<Toggle>(true);
        AddPicture(toggle, "icons/check", kWhite, {}, {44, 44});

        auto& clock = *AddPicture(popup, "ui/ring", kGold, {175, -80}, {64, 64}).Get<Image>();
        clock.Fill = Image::FillMethod::Radial;
        clock.FillAmount = 0.7f;

        List = &popup.AddChild("List").SetAnchoredPosition({0, -290}).SetSize({600, 280});
        RecyclingList& list = RecyclingList::AddTo(*List);
        list.Source = this;
        // Reloading asks the source for the number and the size of the cells, so the source has to
        // be set first.
        list.ReloadData();
        // Scrolls 30 pixels into row 26. The 280 pixels shown end at 2598, which is 46 pixels into
        // row 29. Both cut rows thus show their raised middle right at the list's edges, where the
        // clipping is checked.
        list.View().SetOffset(26 * 88 + 30);

        SceneObject& button = AddPicture(popup, "ui/round_24", kGo, {0, -515}, {360, 96});
        button.Add<Button>();
        AddPicture(button, "ui/sheen_24", kWhite, {}, {}).Stretch();
        button.AddChild("Text").Stretch(12).Add<Label>("Next", 40).Tint = kPanel;
    }

    void AddConfetti(SceneObject& popup) {
        Confetti = &popup.AddChild("Confetti").SetAnchoredPosition({0, 550}).SetSize({600, 100});
        Confetti->Add<ParticleSystem>(ParticleSettings{.Picture = SpriteNamed("fx/confetti"),
                                                       .Burst = 40,
                                                       .Area = {600, 60},
                                                       .Speed = {10, 40},
                                                       .Lifetime = {3},
                                                       .Size = {10, 16},
                                                       .Rotation = {0, 360},
                                                       .Colors = {kGold, kGo, kBrick}});
    }

    int GetNumberOfCells(RecyclingList& /*scroller*/) override { return 100; }
    float GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) override { return 88; }
    // The builder leaves the text empty, and the text is set after the cell is taken, so a cell
    // used again does not keep the number of its former row. Index 26 reads "Stage 27".
    CellView& GetCellView(RecyclingList& scroller, int dataIndex, int /*cellIndex*/) override {
        CellView& cell = scroller.TakeCellView([](SceneObject& row) {
            row.Add<CellView>();
            AddPicture(row, "ui/round_16", kRaised, {}, {}).Stretch(4).Add<Label>("", 32);
        });
        cell.Object().GetInChildren<Label>()->SetText(fmt::format("Stage {}", dataIndex + 1));
        return cell;
    }

    // Sized by the scale under test, so the same popup is drawn with more pixels rather than
    // enlarged afterwards.
    OffscreenGraphics _graphics{kReferenceScreen * GetParam()};
    PangoText _text;
    Bitmap _picture;
};

TEST_P(PopupPictureTest, TextIsWrappedCentredAndSharp) {
    // White text lies here on the panel or on a brick, both with a red of 42. White is 213 / 255 =
    // 0.84 away from that, so a pixel within 0.42 is at least about half covered by a glyph.
    constexpr float kHalfCovered = 0.42f;
    for (const SceneObject* paragraph : Paragraphs) {
        SCOPED_TRACE(paragraph->Get<Label>()->Typeface->Language);
        const Rect box = AreaOf(*paragraph);
        // Searched 10 pixels beyond the box, so that ink leaving it is seen; the next check
        // forgives 4 of them.
        const Rect ink = Find(kWhite, AreaOf(*paragraph, 10), kHalfCovered);
        EXPECT_EQ(Union(ink, AreaOf(*paragraph, 4)), AreaOf(*paragraph, 4)) << "it leaves its box";
        EXPECT_GT(ink.Size().y, 44 * GetParam()) << "it has one line";
        EXPECT_NEAR(ink.Center().x, box.Center().x, 8 * GetParam());
        // Blurred, few of the pixels of such thin strokes would be nearly white.
        EXPECT_GT(Count(kWhite, box, 0.1f), Count(kWhite, box, kHalfCovered) * (GetParam() < 2 ? 0.55 : 0.72));
    }
    for (const SceneObject* brick : Bricks) {
        // Unlike the paragraphs' tolerance, the one for the digits does not grow with the scale:
        // half a pixel up or down shows at any size.
        const Vec2 offCentre = Find(kWhite, AreaOf(*brick), kHalfCovered).Center() - AreaOf(*brick).Center();
        EXPECT_NEAR(offCentre.x, 0, 1);
        EXPECT_NEAR(offCentre.y, 0, 0.5f);
    }
}

TEST_P(PopupPictureTest, ControlsAreSeamlessFilledAndClipped) {
    // Between the list and the popup's edge, and down across its slices, there is nothing but the panel.
    const Rect list = AreaOf(*List);
    const Rect above{{30 * GetParam(), list.Min.y - 20 * GetParam()}, {690 * GetParam(), list.Min.y}};
    const Rect beside{SnapToPixel(Vec2{44, 140} * GetParam()), SnapToPixel(Vec2{56, 1225} * GetParam())};
    // Every pixel has to match: a seam between two slices, even one pixel wide, would make the
    // count fall short of the area.
    for (const Rect& plain : {above, beside}) EXPECT_EQ(Count(kPanel, plain), plain.Size().x * plain.Size().y);
    // Looks 9 pixels past the top and the bottom, so a row drawn outside the list would widen the
    // bounds.
    const Rect rows = Find(kRaised, {{list.Center().x - 200, list.Min.y - 9}, {list.Center().x, list.Max.y + 9}});
    EXPECT_EQ(rows.Min.y, list.Min.y);
    EXPECT_EQ(rows.Max.y, list.Max.y);

    const Rect track = AreaOf(*Track);
    const Rect fill = Find(kGold, track, 0.2f);
    EXPECT_NEAR(fill.Min.x, track.Min.x, 1);
    // At 0.6 of 300 the knob's centre is at 180. Its radius is 20, and at the track's upper and
    // lower edges, 10 from the centre, it still hides about 17 to the left, so gold shows up to
    // about 162.
    EXPECT_NEAR(fill.Size().x, 162 * GetParam(), 2 * GetParam()) << "up to the knob";

    EXPECT_GT(Count(kGold, AreaOf(*Confetti)), 50);
    // Solid parts are filled without the atlas, in calls of their own: they cost less fill than they add calls.
    EXPECT_LE(SceneRenderer::Instance().DrawCalls(), 24);
}

// The scale 1.25 puts many edges between pixels, where seams and blur would show first.
INSTANTIATE_TEST_SUITE_P(Scales, PopupPictureTest, testing::Values(1.0f, 1.25f, 2.0f));

}  // namespace
}  // namespace orvalin::platform
