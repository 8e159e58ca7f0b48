/*
 * Measures text and draws it into white bitmaps whose alpha holds the letters' coverage. Measure
 * and Rasterize each lay the request out through the one Typesetter, at a fixed font size, and
 * Sizing turns Pango's units into the request's pixels. Both count from the upper left corner of
 * the layout's logical box, so baselines, link areas and the picture's offset fit together.
 * Lengths that go into the layout, such as the wrap width and letter spacing, must pass through
 * Sizing::ToUnits, or they would be off by the scaling factor.
 */
#include "platform/text/PangoText.hpp"

#include <pango/pangocairo.h>

#include <cstring>

#include "platform/Owner.hpp"

namespace orvalin::platform {
namespace {

using Layout = Owner<PangoLayout, g_object_unref>;

/// Asked before the system's default, so that borrowed letters match the game's other faces.
constexpr const char* kFallbackFamilies = ",Noto Sans,Noto Sans Thai";
/// The largest texture that every renderer takes.
constexpr float kMaxPictureSide = 8192;

/// Every text is set at one size and then scaled, because Pango looks for its fonts anew for each size that it meets.
class Sizing {
public:
    static constexpr float kLayoutSize = 64;

    // A size of 32 gives a factor of 0.5. Sizes below 1 count as 1, which keeps the factor above
    // zero for the division in ToUnits.
    explicit Sizing(const TextRequest& request) : Factor(std::max(request.Size, 1.0f) / kLayoutSize) {}

    /// Reference pixels in a pixel of the layout.
    const float Factor;

    // At size 32, 2 pixels are 4 pixels of the layout, or 4096 Pango units.
    int ToUnits(float pixels) const { return pango_units_from_double(pixels / Factor); }
    float ToPixels(int units) const { return static_cast<float>(units) / PANGO_SCALE * Factor; }

    Rect ToPixels(const PangoRectangle& rectangle) const {
        const Vec2 corner(ToPixels(rectangle.x), ToPixels(rectangle.y));
        return {corner, corner + Vec2(ToPixels(rectangle.width), ToPixels(rectangle.height))};
    }
};

// The span counts bytes of the UTF-8 text, with its end exclusive. The list takes over the
// attribute, so the caller must not free it.
void Apply(PangoAttrList* attributes, PangoAttribute* attribute, TextSpan span) {
    attribute->start_index = static_cast<guint>(span.Begin);
    attribute->end_index = static_cast<guint>(span.End);
    pango_attr_list_insert(attributes, attribute);
}

/// Unicode lets a line break between any two Korean syllables; readers expect it to break at spaces.
void KeepKoreanWordsWhole(PangoAttrList* attributes, const char* text) {
    constexpr const char* kSpaces = " \t\n";
    for (const char* word = text; *word; word += std::strspn(word, kSpaces)) {
        const char* const end = word + std::strcspn(word, kSpaces);
        // Taken before the inner loop moves word up to end.
        const TextSpan span{static_cast<std::size_t>(word - text), static_cast<std::size_t>(end - text)};
        bool isKorean = false;
        for (; word < end; word = g_utf8_next_char(word)) {
            isKorean = isKorean || g_unichar_get_script(g_utf8_get_char(word)) == G_UNICODE_SCRIPT_HANGUL;
        }
        // One Hangul letter is enough to hold the whole word together, with any Latin letters or
        // digits in it.
        if (isKorean) Apply(attributes, pango_attr_allow_breaks_new(FALSE), span);
    }
}

void SetFont(PangoLayout* layout, const TextRequest& request) {
    const Owner<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(request.Typeface ? request.Typeface->Face.c_str() : ""));
    const char* const family = pango_font_description_get_family(font.get());
    // Pango tries the families in the order of the list, so the typeface's own comes first and the
    // others only lend the letters that it lacks.
    pango_font_description_set_family(font.get(), (std::string(family ? family : "Sans") + kFallbackFamilies).c_str());
    // An absolute size is in device units rather than points, so the screen's resolution doesn't
    // change it.
    pango_font_description_set_absolute_size(font.get(), Sizing::kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

void SetText(PangoLayout* layout, const TextRequest& request) {
    const Owner<char, g_free> text(g_utf8_make_valid(request.Text.data(), std::ssize(request.Text)));
    // The checked copy ends in a zero, which lets Pango find the length itself and
    // KeepKoreanWordsWhole scan it as a C string.
    pango_layout_set_text(layout, text.get(), -1);

    const Owner<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    if (request.Typeface && !request.Typeface->Language.empty()) {
        PangoLanguage* const language = pango_language_from_string(request.Typeface->Language.c_str());
        // An attribute inserted without a span covers the whole text, as does the letter spacing
        // below.
        pango_attr_list_insert(attributes.get(), pango_attr_language_new(language));
    }
    if (request.LetterSpacing != 0) {
        const int spacing = Sizing(request).ToUnits(request.LetterSpacing);
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
    }
    for (const TextSpan link : request.Links) {
        Apply(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), link);
    }
    KeepKoreanWordsWhole(attributes.get(), text.get());
    pango_layout_set_attributes(layout, attributes.get());
}

PangoAlignment Convert(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

/// Adds the part of the link that lies on the iterator's line, if any does.
void AddLinkArea(std::vector<Rect>& areas, PangoLayoutIter* lines, TextSpan link, Vec2 boxCorner, const Sizing& size) {
    PangoLayoutLine* const line = pango_layout_iter_get_line_readonly(lines);
    // Clips the link to the line in bytes: a link from 5 to 20 on a line that starts at 8 and is
    // 10 long leaves 8 to 18. A link on other lines ends up with begin at or past end.
    const int begin = std::max(static_cast<int>(link.Begin), line->start_index);
    const int end = std::min(static_cast<int>(link.End), line->start_index + line->length);
    if (begin >= end) return;

    PangoRectangle extents;
    pango_layout_iter_get_line_extents(lines, nullptr, &extents);
    int from = 0;
    int to = 0;
    pango_layout_line_index_to_x(line, begin, FALSE, &from);
    pango_layout_line_index_to_x(line, end, FALSE, &to);
    // In text that runs from right to left the end lies to the left of the beginning, hence the
    // smaller x and the absolute width. Both x count from the line's own left edge, so extents.x
    // adds the shift that alignment gives the line.
    const Rect area = size.ToPixels({extents.x + std::min(from, to), extents.y, std::abs(to - from), extents.height});
    areas.push_back({area.Min - boxCorner, area.Max - boxCorner});
}

Bitmap WhiteWithAlphaOf(cairo_surface_t* coverage) {
    // Cairo may still hold back drawing; the pixels can be read directly only after a flush.
    cairo_surface_flush(coverage);
    Bitmap bitmap{cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage)};
    // Every byte starts at 0xFF and only each fourth one is overwritten, so the colour stays white
    // even where alpha is 0 and filtering brings in no dark fringe.
    bitmap.Pixels.assign(static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 4, 0xFF);
    const unsigned char* row = cairo_image_surface_get_data(coverage);
    std::size_t alpha = 3;
    // Cairo may pad its rows, so the step is the stride and not the width.
    for (int y = 0; y < bitmap.Height; ++y, row += cairo_image_surface_get_stride(coverage)) {
        for (int x = 0; x < bitmap.Width; ++x, alpha += 4) bitmap.Pixels[alpha] = row[x];
    }
    return bitmap;
}

}  // namespace

class PangoText::Typesetter {
public:
    Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        const Owner<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options.get());
        // Together with the hinting turned off above, this keeps advances in fractions of a pixel.
        // Rounded ones would fit the layout size only and show as uneven gaps after scaling.
        pango_context_set_round_glyph_positions(_context.get(), FALSE);
        // Holds for requests whose typeface names no language; SetText overrides it with an
        // attribute.
        pango_context_set_language(_context.get(), pango_language_from_string("en"));
    }

    Layout LayOut(const TextRequest& request) const {
        Layout layout(pango_layout_new(_context.get()));
        SetFont(layout.get(), request);
        SetText(layout.get(), request);
        pango_layout_set_alignment(layout.get(), Convert(request.Align));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        // Without a width the layout keeps Pango's default of not wrapping, and lines end only
        // where the text breaks them.
        if (request.WrapWidth > 0) pango_layout_set_width(layout.get(), Sizing(request).ToUnits(request.WrapWidth));
        return layout;
    }

private:
    Owner<PangoContext, g_object_unref> _context;
};

PangoText::PangoText() = default;
PangoText::~PangoText() = default;

PangoText::Typesetter& PangoText::TheTypesetter() {
    if (!_typesetter) _typesetter = std::make_unique<Typesetter>();
    return *_typesetter;
}

TextMetrics PangoText::Measure(const TextRequest& request) {
    const Layout layout = TheTypesetter().LayOut(request);
    const Sizing size(request);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const Rect box = size.ToPixels(logical);

    TextMetrics metrics{.Size = box.Size(), .FirstBaseline = size.ToPixels(pango_layout_get_baseline(layout.get()))};
    metrics.MissingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get());
    // One list for each link, in the order of the request. A link that runs over two lines gets
    // two areas.
    metrics.LinkAreas.resize(request.Links.size());
    const Owner<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(layout.get()));
    // Even an empty text has one line in Pango, so the body may run before the first test.
    do {
        // Overwritten on each line, which leaves the last line's value.
        metrics.LastBaseline = size.ToPixels(pango_layout_iter_get_baseline(lines.get()));
        for (std::size_t i = 0; i < request.Links.size(); ++i) {
            AddLinkArea(metrics.LinkAreas[i], lines.get(), request.Links[i], box.Min, size);
        }
    } while (pango_layout_iter_next_line(lines.get()));
    return metrics;
}

TextPicture PangoText::Rasterize(const TextRequest& request, float scale) {
    const Layout layout = TheTypesetter().LayOut(request);
    const Sizing size(request);
    PangoRectangle inkUnits;
    PangoRectangle boxUnits;
    pango_layout_get_extents(layout.get(), &inkUnits, &boxUnits);
    const Rect ink = size.ToPixels(inkUnits);
    const Vec2 boxCorner = size.ToPixels(boxUnits).Min;

    // A clear pixel on every side lets the edges fade out under filtering.
    const Vec2 from = (ink.Min - boxCorner) * scale;
    const Vec2 to = (ink.Max - boxCorner) * scale;
    // The first baseline lies between two rows of pixels, which keeps the letters' feet sharp.
    const float baseline = (size.ToPixels(pango_layout_get_baseline(layout.get())) - boxCorner.y) * scale;
    // With the baseline at 40.3 and the ink's top at 10.6, y becomes 40.3 - 30 - 1 = 9.3, so the
    // baseline falls on row edge 31 of the picture. The offset may thus be a fraction in y, while
    // x is always whole.
    const Vec2 offset(std::floor(from.x) - 1, baseline - std::ceil(baseline - from.y) - 1);
    // Text without ink, such as a space, still gets a small clear picture. Beyond kMaxPictureSide
    // the picture is cut off at the right or the bottom.
    const auto side = [](float length) { return static_cast<int>(std::min(std::ceil(length) + 1, kMaxPictureSide)); };

    const Owner<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, side(to.x - offset.x), side(to.y - offset.y)));
    const Owner<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Cairo applies the latest transformation first: a point of the layout is multiplied by
    // Factor, then by scale, and last moved by the offset. The start point is set between the two
    // scalings because boxCorner is in the request's pixels.
    cairo_translate(cairo.get(), -offset.x, -offset.y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_move_to(cairo.get(), -boxCorner.x, -boxCorner.y);
    cairo_scale(cairo.get(), size.Factor, size.Factor);
    // Filled as outlines, because Cairo snaps the glyphs that it shows to whole pixels, which spaces them unevenly.
    pango_cairo_layout_path(cairo.get(), layout.get());
    cairo_fill(cairo.get());
    return {WhiteWithAlphaOf(surface.get()), offset};
}

}  // namespace orvalin::platform
