/*
 * Draws labels with a rasteriser that turns text into plain blocks, so positions can be calculated
 * and the work counted. At font size 40 a block is 20 wide and 50 high, and on the 720 by 1280
 * canvas a centred label lies around (360, 640). The tests cover layout and fitting, when text is
 * measured or rasterised anew, how texture pages are reused, partly visible text and links.
 */
#include <set>

#include "engine/render/DrawingTest.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/text/TextPages.hpp"

namespace orvalin {
namespace {

/// Sets every byte as a block half an em wide and 1.25 high, and counts its work.
class CountingText final : public TextRasterizer {
public:
    int Measured = 0;
    int Rasterized = 0;
    float LastScale = 0;

    TextMetrics Measure(const TextRequest& request) override {
        ++Measured;
        return _blocks.Measure(request);
    }
    TextPicture Rasterize(const TextRequest& request, float scale) override {
        ++Rasterized;
        LastScale = scale;
        return _blocks.Rasterize(request, scale);
    }

private:
    BlockText _blocks;
};

class LabelTest : public DrawingTest {
protected:
    /// The drawn rectangle has a clear pixel around the text.
    static constexpr float kRim = 1;

    LabelTest() {
        // Starts the runtime again on the same fake services but with the counting rasteriser, so
        // the drawing hook set by the base class stays in place.
        Restart({Outside.TheClock, Outside.TheFiles, Outside.TheWeb, Outside.TheAudio, Outside.TheDevice,
                 Outside.TheGraphics, Text});
    }
    // Text is destroyed before the base class, so the runtime that refers to it has to stop here.
    ~LabelTest() override { Stop(); }

    static Label& AddLabel(std::string text, Vec2 box = {0, 0}) {
        return AddCanvas().AddChild("Label").SetSize(box).Add<Label>(std::move(text), 40);
    }

    void ExpectText(const Rect& area, float tolerance = 0.01f) {
        Draw();
        ExpectBounds({area.Min - kRim, area.Max + kRim}, tolerance);
    }

    CountingText Text;
};

TEST_F(LabelTest, AlignsWithinItsBoxOnWholePixels) {
    Label& label = AddLabel("abcd", {200, 100});
    // Without rounding to whole pixels the text would be drawn at 320.3, outside the tolerance.
    label.Object().SetAnchoredPosition({0.3f, 0.3f});
    ExpectText({{320, 615}, {400, 665}});
    label.Align = TextAlign::Left;
    label.Vertical = VerticalAlign::Top;
    ExpectText({{260, 590}, {340, 640}});
    label.Align = TextAlign::Right;
    label.Vertical = VerticalAlign::Bottom;
    label.Material = {{2, -3}, kBlack};
    // The shadow goes 2 to the right and 3 down, which widens the area from 460 to 462 and from
    // 690 to 693. It is drawn behind the text, hence black first.
    ExpectText({{380, 640}, {462, 693}});
    EXPECT_THAT(Reds(), testing::ElementsAre(0, 255));
}

TEST_F(LabelTest, ShrinksAndWrapsToFitButPrefersItsFullSize) {
    Label& label = AddLabel(std::string(40, 'a'), {200, 100});
    label.Vertical = VerticalAlign::Top;
    // Forty blocks need 800, so the text shrinks to a quarter to fit 200, and its height of 12.5
    // takes up 13 pixels.
    ExpectText({{260, 590}, {460, 603}});
    EXPECT_EQ(label.PreferredSize(), (Vec2{800, 50}));

    // Three lines of 15 are the largest that fit, and centred lines are then evened out to 14.
    label.Wraps = true;
    // Three lines in a height of 100 are 33.3 each, which makes a block 13.3 wide, so 15 of them
    // fill the 200.
    ExpectText({{268, 590}, {452, 690}}, 3);
    // The preferred size ignores the shrinking: at full size ten blocks fit a line, which gives
    // four lines of 50.
    EXPECT_EQ(label.PreferredSize(), (Vec2{200, 200}));

    // Outside a canvas sizes are in world units, and 80 pixels become 0.8.
    EXPECT_NEAR(SceneObject::Create("InWorld").Add<Label>("abcd", 40).PreferredSize().x, 0.8f, 1e-5f);
}

TEST_F(LabelTest, DoesNoWorkUntilDrawnAndNoneAgainUntilChanged) {
    Label& label = AddLabel("abcd", {200, 100});
    // Active but outside the view, so it must cause no work either.
    AddLabel("off the screen", {200, 100}).Object().SetAnchoredPosition({0, 900});
    Frames(3);
    label.SetEnabled(false);
    Draw();
    EXPECT_EQ(Text.Measured + Text.Rasterized, 0);

    label.SetEnabled(true);
    Draw();
    Text.Measured = Text.Rasterized = 0;
    // Setting the same text, a new tint or a position in whole pixels must leave the finished
    // picture in use.
    label.SetText("abcd");
    label.Tint = kBlack;
    label.Object().SetAnchoredPosition({7, 9});
    Draw();
    EXPECT_EQ(Text.Measured + Text.Rasterized, 0);
}

TEST_F(LabelTest, ANewNumberCostsNoShaping) {
    Label& label = AddLabel("x 0123456789");
    Draw();
    Text.Measured = Text.Rasterized = 0;
    // The digits were all drawn with the first text, so the new number is put together from them:
    // five blocks, 100 wide.
    label.SetText("x 907");
    ExpectText({{310, 615}, {410, 665}});
    EXPECT_EQ(Text.Measured + Text.Rasterized, 0);
}

TEST_F(LabelTest, IsRasterisedForAResizeOrASettledScaleButNotDuringAnAnimation) {
    Label& label = AddLabel("abcd");
    Draw();
    Outside.TheGraphics.Output = {1080, 1920};
    Draw();
    // The output is 1.5 times the canvas in both directions.
    EXPECT_EQ(Text.LastScale, 1.5f);

    Text.Rasterized = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        // The scale grows by 0.04 a frame up to 2, and the existing picture is stretched
        // meanwhile.
        label.Object().SetLocalScale(0.04f * static_cast<float>(frame));
        Draw();
    }
    EXPECT_EQ(Text.Rasterized, 0);
    for (int frame = 0; frame < 50; ++frame) Draw();
    EXPECT_EQ(Text.Rasterized, 1);
    // An output factor of 1.5 times the label's scale of 2.
    EXPECT_EQ(Text.LastScale, 3);
}

TEST_F(LabelTest, ItsPagesAreBoundedAndATextThatLosesItsPlaceComesBack) {
    AddLabel("steady");
    Label& changing = AddLabel("");
    changing.FontSize = 380;
    Draw();
    Text.Rasterized = 0;
    std::set<Texture*> pages;
    constexpr int kTexts = 60;
    for (int i = 0; i < kTexts; ++i) {
        // A different text for each round keeps asking for new room until the pages run out and an
        // old one is reused.
        changing.SetText("n" + std::to_string(100 + i));
        Draw();
        // Two triangles for each label, so the steady one is still drawn after its page has been
        // given to another text.
        ASSERT_EQ(Drawn.size(), 4);
        for (const Triangle& triangle : Drawn) pages.insert(triangle.Source);
    }
    EXPECT_EQ(pages.size(), TextPages::kMaxPages);
    // More than one picture per new text, which means that a text that lost its place was
    // rasterised again.
    EXPECT_GT(Text.Rasterized, kTexts);

    changing.FontSize = 2000;
    Draw();
    EXPECT_FALSE(pages.contains(Drawn.back().Source)) << "too large for a page";
}

TEST_F(LabelTest, VisibleCharactersStayWhereTheWholeTextHasThem) {
    Label& label = AddLabel("");
    // Blocks are per byte, and the accented letter has two. So "éab" is as wide as "abcd", and its
    // first two characters cover three blocks, from 320 to 380.
    for (const auto& [text, characters] : {std::pair("abcd", 3), {"éab", 2}, {"1234", 3}}) {
        SCOPED_TRACE(text);
        label.SetText(text);
        label.MaxVisibleCharacters = characters;
        Draw();
        ExpectBounds({{320, 615}, {380, 665}});
        label.MaxVisibleCharacters = 0;
        Draw();
        EXPECT_TRUE(Drawn.empty());
    }
}

TEST_F(LabelTest, FindsLinksAndLeavesBrokenMarksAlone) {
    Label& label = AddLabel(R"(a<link="https://one">b</link>c<link="https://two">d</link>)");
    label.IsRich = true;
    // The plain text "abcd" is 0.8 wide around zero, so b lies between -0.2 and 0, c up to 0.2 and
    // d up to 0.4.
    EXPECT_EQ(label.LinkAt({-0.1f, 0}), "https://one");
    EXPECT_EQ(label.LinkAt({0.1f, 0}), std::nullopt);
    EXPECT_EQ(label.LinkAt({0.3f, 0}), "https://two");
    for (const char* broken : {R"(<link="x">open)", R"(<link=">a</link>)", "</link>"}) {
        // A mark that is not closed or not opened stays in the text as written, so nothing the
        // player should see is lost.
        EXPECT_EQ(RichText::Parse(broken).Plain, broken);
    }
}

}  // namespace
}  // namespace orvalin
