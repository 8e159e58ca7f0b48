#pragma once

#include <string>
#include <vector>

#include "engine/io/Graphics.hpp"

namespace orvalin {

/// A typeface. Characters that it lacks fall back to other faces of the system.
struct Font {
    /// Family and weight, as in "Noto Sans CJK JP Bold".
    std::string Face;
    /// A tag such as "ja" that guides glyph choice and line breaking; may be empty.
    std::string Language;
};

enum class TextAlign { Left, Center, Right };

/// A range of bytes of a text.
struct TextSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

/// A UTF-8 text to lay out. Lengths are in reference pixels, and the layout is the same at every output scale.
struct TextRequest {
    std::string Text;
    const Font* Typeface = nullptr;
    /// The height of the em square.
    float Size = 0;
    /// Lines wrap at this width, between words only; 0 wraps at line feeds alone.
    float WrapWidth = 0;
    TextAlign Align = TextAlign::Left;
    float LetterSpacing = 0;
    /// Drawn underlined.
    std::vector<TextSpan> Links;
};

/// Where a laid-out text lies, with y pointing down from the top left of its box.
struct TextMetrics {
    /// The box: as wide as the longest line, which exceeds the wrap width when a single word does.
    Vec2 Size{0, 0};
    float FirstBaseline = 0;
    float LastBaseline = 0;
    /// For each link, its rectangle on each line that it touches.
    std::vector<std::vector<Rect>> LinkAreas;
    /// How many characters no face has.
    int MissingGlyphs = 0;
};

/// White pixels whose alpha is the glyphs' coverage.
struct TextPicture {
    Bitmap Coverage;
    /// The picture's top left corner from that of the text's box, in the picture's pixels.
    Vec2 Offset{0, 0};
};

/// Shapes and draws text. It is slow, so keep what it returns.
class TextRasterizer {
public:
    static TextRasterizer& Instance();
    virtual ~TextRasterizer() = default;

    virtual TextMetrics Measure(const TextRequest& request) = 0;

    /// `scale` is output pixels a reference pixel.
    virtual TextPicture Rasterize(const TextRequest& request, float scale) = 0;
};

}  // namespace orvalin
