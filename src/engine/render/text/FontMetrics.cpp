#include "engine/render/text/FontMetrics.hpp"

#include <deque>

#include "engine/scene/Singleton.hpp"

namespace orvalin {
namespace {

/// Large enough that whole pixels measure an em finely.
constexpr float kSampleSize = 256;
constexpr std::uint8_t kHalfCovered = 128;

/// The height of the middle of the ink from the picture's top.
float InkMiddle(const Bitmap& coverage) {
    int top = coverage.Height;
    int bottom = 0;
    for (int pixel = 0; pixel < coverage.Width * coverage.Height; ++pixel) {
        if (coverage.Pixels[static_cast<std::size_t>(pixel) * 4 + 3] < kHalfCovered) continue;
        top = std::min(top, pixel / coverage.Width);
        bottom = pixel / coverage.Width + 1;
    }
    return static_cast<float>(top + bottom) / 2;
}

}  // namespace

FontMetrics& FontMetrics::Of(const Font& font) {
    auto& known = Singleton<std::deque<FontMetrics>>();
    const auto found = std::find_if(known.begin(), known.end(), [&](const auto& m) { return m.Describes(font); });
    return found != known.end() ? *found : known.emplace_back(font);
}

TextRequest FontMetrics::Sample(std::string text) const {
    return {.Text = std::move(text), .Typeface = &_font, .Size = kSampleSize};
}

const FontMetrics::Glyph& FontMetrics::NumberGlyph(char character) {
    std::optional<Glyph>& glyph = _glyphs.at(kNumberCharacters.find(character));
    if (!glyph) {
        // A space at the end of a line need not count, so it is measured between two digits.
        const bool isSpace = character == ' ';
        const TextMetrics box = TextRasterizer::Instance().Measure(Sample(isSpace ? "0 0" : std::string(1, character)));
        const float advance = box.Size.x / kSampleSize - (isSpace ? 2 * NumberGlyph('0').Advance : 0);
        glyph = {advance, box.FirstBaseline / kSampleSize, box.Size.y / kSampleSize};
    }
    return *glyph;
}

float FontMetrics::CapMiddle() {
    if (!_capMiddle) {
        const TextPicture zero = TextRasterizer::Instance().Rasterize(Sample("0"), 1);
        _capMiddle = NumberGlyph('0').Baseline - (zero.Offset.y + InkMiddle(zero.Coverage)) / kSampleSize;
    }
    return *_capMiddle;
}

}  // namespace orvalin
