/*
 * Centres an icon and its label as one group, and arranges them again only when the label's text
 * or typeface has changed. The icon's size is set once, from the font size at the time of adding.
 */
#include "screens/kit/IconRow.hpp"

#include "screens/kit/Pictures.hpp"

namespace orvalin::screens::kit {

Image& IconRow::AddTo(SceneObject& row, std::string_view sprite, Label& label) {
    const float side = label.FontSize * 1.3f;
    Image& icon = AddImage(row, "Icon", sprite, Center(0, 0, side, side));
    row.Add<IconRow>(icon.Object(), label);
    return icon;
}

void IconRow::LateUpdate(float /*delta*/) {
    // The stored text starts without a value, so even an empty label is arranged once.
    if (_text == _label->Text() && _typeface == _label->Typeface) return;
    _text = _label->Text();
    _typeface = _label->Typeface;

    const Vec2 room = Object().Size();
    const float iconWidth = _icon->Size().x;
    const float lead = iconWidth * 1.25f;
    // Measured with all the room that there is, since a wrapping label's wish depends on its width.
    SceneObject& text = _label->Object().SetAnchor({0.5f, 0.5f}).SetSize({room.x - lead, room.y});
    // Rounded up with a pixel to spare, so that the label doesn't wrap at its own width, and never
    // wider than the room beside the icon.
    const float textWidth = std::min(std::ceil(_label->PreferredSize().x) + 1, room.x - lead);
    text.SetSize({textWidth, room.y}).SetAnchoredPosition({lead / 2, 0});
    // With an icon of 40 and a text of 100 the lead is 50: the icon reaches from -75 to -35 and
    // the text from -25 to 75.
    _icon->SetAnchoredPosition({(iconWidth - lead - textWidth) / 2, 0});
}

}  // namespace orvalin::screens::kit
