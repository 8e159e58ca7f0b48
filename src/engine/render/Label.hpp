#pragma once

#include <string>
#include <string_view>

#include "engine/io/TextRasterizer.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/TextMaterial.hpp"
#include "engine/render/text/TextPainter.hpp"

namespace orvalin {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text within its object's rectangle, on a canvas or in the world. It is never cut: it wraps if it may, and shrinks
/// until it fits. A side of length 0 sets no limit, and the text is then aligned to the object's position.
class Label : public Drawable {
public:
    explicit Label(std::string text = {}, float fontSize = 28) : FontSize(fontSize), _text(std::move(text)) {}

    /// In reference pixels, in the world too.
    float FontSize;
    /// Null is the default font.
    const Font* Typeface = nullptr;
    TextMaterial Material;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wraps = false;
    float LetterSpacing = 0;
    /// Whether `<link="address">words</link>` in the text makes a link.
    bool IsRich = false;
    /// Shows only the first so many characters; negative shows all.
    int MaxVisibleCharacters = -1;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// What the text needs at its full font size, wrapped to the present width if it wraps, in its object's units.
    Vec2 PreferredSize();

    /// How a text has come out in its rectangle.
    struct Outcome {
        /// In the world, without the font's leading.
        Rect Letters;
        /// The share of its font size that it has kept.
        float Fit = 1;
        int MissingGlyphs = 0;
    };
    Outcome Examine();

    /// The address of the link at a world point.
    std::optional<std::string> LinkAt(Vec2 worldPoint);

    void Draw(DrawContext& context) override;

private:
    /// The length of a reference pixel in its object's units.
    float UnitsPerPixel() const;
    /// Lays the text out again if anything that matters has changed.
    void Refresh(float unitsPerPixel);
    Affine LayoutToObject(float unitsPerPixel) const;

    std::string _text;
    bool _isTextNew = true;
    TextLayout _layout;
    TextPainter _painter;
};

}  // namespace orvalin
