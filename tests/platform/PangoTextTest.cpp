/*
 * Measures and rasterizes short texts with PangoText and compares the results with each other
 * rather than with stored pictures, so that the checks rest on proportions and on the widths of
 * parts measured alone.
 */
#include <gmock/gmock.h>

#include "platform/text/PangoText.hpp"

namespace orvalin::platform {
namespace {

const Font kEnglish{"Manrope ExtraBold", "en"};
const Font kKorean{"Noto Sans CJK KR Bold", "ko"};
const Font kJapanese{"Noto Sans CJK JP Bold", "ja"};
const Font kThai{"Noto Sans Thai Bold", "th"};

// Sums the alpha bytes, the fourth of each pixel, which stand for how much of the picture the
// glyphs cover.
double InkOf(const Bitmap& coverage) {
    double ink = 0;
    for (std::size_t alpha = 3; alpha < coverage.Pixels.size(); alpha += 4) ink += coverage.Pixels[alpha];
    return ink;
}

TEST(PangoTextTest, TheNarrowestWrapIsAsWideAsTheLongestUnbreakablePart) {
    const struct {
        const Font& Typeface;
        const char* Text;
        const char* LongestPart;
    } cases[] = {
        {kEnglish, "an unbreakable word", "unbreakable"},
        {kKorean, "벽돌을 부숴보세요 지금", "부숴보세요"},
        {kJapanese, "全部破壊", "全"},
        {kThai, "ยิงทำลายอิฐ", "ทำลาย"},
    };
    PangoText text;
    for (const auto& each : cases) {
        // A width limit of 1 is narrower than any glyph here, so the text breaks wherever its
        // script allows: at spaces in Korean, between characters in Japanese, between words in
        // Thai, which writes no spaces.
        const TextMetrics wrapped = text.Measure({each.Text, &each.Typeface, 30, 1});
        EXPECT_NEAR(wrapped.Size.x, text.Measure({each.LongestPart, &each.Typeface, 30}).Size.x, 0.5) << each.Text;
        EXPECT_GT(wrapped.LastBaseline, wrapped.FirstBaseline) << each.Text;
    }
}

TEST(PangoTextTest, ThePictureScalesEvenlyAndStaysInItsBoxWhateverTheAlignment) {
    PangoText text;
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        const TextRequest request{"Stage\ncleared", &kEnglish, 30, 600, align};
        const float width = text.Measure(request).Size.x;
        const TextPicture small = text.Rasterize(request, 1);
        const TextPicture large = text.Rasterize(request, 3);
        // Three times the scale covers 3 x 3 = 9 times the area.
        EXPECT_NEAR(InkOf(large.Coverage) / InkOf(small.Coverage), 9, 0.1);
        EXPECT_NEAR(large.Offset.x, 0, 8);
        EXPECT_NEAR(large.Coverage.Width, width * 3, 12);
    }
}

TEST(PangoTextTest, ALinkHasAnAreaOnEachOfItsLines) {
    PangoText text;
    // The link runs from character 9, the start of "terms", to 21, just past "of use", so it
    // crosses the line break.
    const TextMetrics metrics =
        text.Measure({"Read the terms\nof use now", &kEnglish, 30, 600, TextAlign::Center, 0, {{9, 21}}});
    ASSERT_THAT(metrics.LinkAreas, testing::ElementsAre(testing::SizeIs(2)));
    const Rect first = metrics.LinkAreas[0][0];
    const Rect second = metrics.LinkAreas[0][1];
    EXPECT_NEAR(first.Max.x, metrics.Size.x, 0.5);
    EXPECT_NEAR(first.Size().x, text.Measure({"terms", &kEnglish, 30}).Size.x, 1);
    // The second line is centred within the width of the longer first one, and the link starts it.
    EXPECT_NEAR(second.Min.x, (metrics.Size.x - text.Measure({"of use now", &kEnglish, 30}).Size.x) / 2, 1);
    EXPECT_NEAR(second.Min.y, first.Max.y, 0.5);
}

TEST(PangoTextTest, EmptyAndMalformedTextsAreHarmless) {
    PangoText text;
    EXPECT_EQ(InkOf(text.Rasterize({"", &kEnglish, 30}, 1).Coverage), 0);
    // The last two bytes begin a three-byte UTF-8 character that never ends.
    EXPECT_GT(InkOf(text.Rasterize({"ok \xED\x95", &kKorean, 30}, 1).Coverage), 0);
}

}  // namespace
}  // namespace orvalin::platform
