#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/io/TextRasterizer.hpp"

namespace orvalin {

/// What is measured once for each font, when it is first needed. Lengths are in ems.
class FontMetrics {
public:
    /// The characters that numbers are set from, one by one.
    static constexpr std::string_view kNumberCharacters = "0123456789xX+-/:%,$. ";

    struct Glyph {
        float Advance = 0;
        /// From the top of its own line, which differs among glyphs that fall back to other faces.
        float Baseline = 0;
        float LineHeight = 0;
    };

    /// Lasts as long as the runtime, and is the same for equal fonts.
    static FontMetrics& Of(const Font& font);

    explicit FontMetrics(Font font) : _font(std::move(font)) {}

    const Font& Typeface() const { return _font; }
    bool Describes(const Font& font) const { return font.Face == _font.Face && font.Language == _font.Language; }

    /// One of `kNumberCharacters`.
    const Glyph& NumberGlyph(char character);

    /// How far above the baseline the middle of the digits and capitals lies.
    float CapMiddle();

private:
    TextRequest Sample(std::string text) const;

    Font _font;
    std::array<std::optional<Glyph>, kNumberCharacters.size()> _glyphs;
    std::optional<float> _capMiddle;
};

}  // namespace orvalin
