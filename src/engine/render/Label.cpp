/*
 * Lays a text out on demand and places it in its object's rectangle. The layout works in reference
 * pixels with y running down, and LayoutToObject turns that into the object's units with y running
 * up. It reads the fit and size of the current layout, so Refresh has to come before it, as it
 * does in each method that measures, draws or looks up a link.
 */
#include "engine/render/Label.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"

namespace orvalin {
namespace {

/// Accents, tails and shadows may reach beyond a text's box.
Rect WithOverhang(const Rect& area, float overhang) {
    return {area.Min - overhang, area.Max + overhang};
}

}  // namespace

// This just marks the text as new; the layout is rebuilt at the next Refresh, so several changes
// in a row cost one layout.
void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _isTextNew = true;
}

Vec2 Label::PreferredSize() {
    const float unit = UnitsPerPixel();
    Refresh(unit);
    return _layout.FullSize() * unit;
}

Label::Outcome Label::Examine() {
    constexpr float kAscent = 0.8f;
    const float unit = UnitsPerPixel();
    Refresh(unit);
    const TextMetrics& metrics = _layout.Metrics();
    // At font size 10 the box runs from 8 above the first baseline to 2 below the last.
    const Rect letters{{0, metrics.FirstBaseline - FontSize * kAscent},
                       {metrics.Size.x, metrics.LastBaseline + FontSize * (1 - kAscent)}};
    return {BoundsOf(letters, Object().ToWorld() * LayoutToObject(unit)), _layout.Fit(), metrics.MissingGlyphs};
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) {
    const float unit = UnitsPerPixel();
    Refresh(unit);
    return _layout.LinkAt((Object().ToWorld() * LayoutToObject(unit)).InversePoint(worldPoint));
}

void Label::Draw(DrawContext& context) {
    if (_text.empty() || FontSize <= 0) return;
    const float unit = context.UnitsPerPixel();
    const float overhang = FontSize * unit / 2;
    const Rect box = Object().LocalRect();
    // This test spares the layout when the label is out of view. A box without area sets no limit
    // on the text, so it is judged by the laid-out size further down instead.
    if (HasArea(box) && !context.Shows(WithOverhang(box, overhang))) return;

    Refresh(unit);
    const Affine toObject = LayoutToObject(unit);
    if (!context.Shows(WithOverhang(BoundsOf({{0, 0}, _layout.Metrics().Size}, toObject), overhang))) return;

    _painter.Prepare(_layout, context.ToOutput() * toObject, context.NaturalScale());
    const std::vector<Rect>* shown = _layout.AreasOfFirst(MaxVisibleCharacters);
    if (const Color shadow = Material.ShadowColor; shadow.a > 0) {
        // The layout's y runs down, so the sign is turned for a positive offset to move the shadow
        // up. The shadow is painted first, to lie behind the letters.
        const Vec2 shift{Material.ShadowOffset.x, -Material.ShadowOffset.y};
        _painter.Paint(context, _layout, shown, shift, shadow.WithAlpha(shadow.a * Tint.a));
    }
    _painter.Paint(context, _layout, shown, {0, 0}, Tint);
}

float Label::UnitsPerPixel() const {
    return Object().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

void Label::Refresh(float unitsPerPixel) {
    const Font& font = Typeface ? *Typeface : Resources::Instance().DefaultFont;
    FontMetrics* metrics = _layout.CurrentStyle().Metrics;
    const Vec2 box = Object().Size() / unitsPerPixel;
    // Metrics that still describe the font are kept. Top and Bottom give equal styles, as
    // LayoutToObject alone tells them apart, so switching between them needs no new layout.
    const TextLayout::Style style{.Metrics = metrics && metrics->Describes(font) ? metrics : &FontMetrics::Of(font),
                                  .FontSize = FontSize,
                                  .Box = {std::max(box.x, 0.0f), std::max(box.y, 0.0f)},
                                  .Align = Align,
                                  .LetterSpacing = LetterSpacing,
                                  .Wraps = Wraps,
                                  .IsRich = IsRich,
                                  .IsCentred = Vertical == VerticalAlign::Middle};
    if (!_isTextNew && style == _layout.CurrentStyle()) return;
    _painter.Forget();
    _layout.Set(_text, style);
    _isTextNew = false;
}

Affine Label::LayoutToObject(float unitsPerPixel) const {
    const Rect box = Object().LocalRect();
    const float scale = unitsPerPixel * _layout.Fit();
    const Vec2 size = _layout.Metrics().Size * scale;

    // The share of the spare width that goes to the left: a text 120 wide in a box of 200 starts
    // 40 in when centred. In a box of width 0 it starts at -60, which centres it on the position.
    const float share = Align == TextAlign::Left ? 0 : Align == TextAlign::Center ? 0.5f : 1;
    float top = box.Max.y;
    if (Vertical == VerticalAlign::Middle) top = box.Center().y + _layout.Middle() * scale;
    if (Vertical == VerticalAlign::Bottom) top = box.Min.y + size.y;
    return {{scale, 0}, {0, -scale}, {box.Min.x + (box.Size().x - size.x) * share, top}};
}

}  // namespace orvalin
