/*
 * Creates text on a new object: plain, localized, on a badge or beside an icon. All of them go
 * through AddLabel, which applies the style, and the badge and amount wrap the label in a parent
 * of their own.
 */
#include "screens/kit/Texts.hpp"

#include "screens/kit/IconRow.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens::kit {

Label& AddLabel(SceneObject& parent, std::string name, std::string text, const Place& place, const TextStyle& style) {
    Label& label = AddNode(parent, std::move(name), place).Add<Label>(std::move(text), style.Size);
    label.Tint = style.Ink;
    label.Align = style.Align;
    label.Wraps = style.Wraps;
    return label;
}

framework::LocalizeTMText& AddText(SceneObject& parent, std::string name, std::string key, const Place& place,
                                   const TextStyle& style) {
    // The label starts empty and the component beside it holds the key, so callers get that
    // component rather than the label.
    return AddLabel(parent, std::move(name), {}, place, style).Object().Add<framework::LocalizeTMText>(std::move(key));
}

Label& AddBadge(SceneObject& parent, std::string name, std::string text, const Place& place, Color color) {
    SceneObject& pill = AddBox(parent, name + "Badge", place, color, Corner::Card).Object();
    // The text is 0.6 of the pill's height, 18 for a pill of 30, measured once here. InkOn picks
    // dark or light ink to suit the colour.
    return AddLabel(pill, std::move(name), std::move(text), Fill(4, 0, 4, 0), {pill.Size().y * 0.6f, InkOn(color)});
}

Label& AddAmount(SceneObject& parent, std::string name, std::string_view sprite, std::string text, const Place& place,
                 const TextStyle& style) {
    // The row's name is made from `name` before the next line moves it away.
    SceneObject& row = AddNode(parent, name + "Row", place);
    Label& label = AddLabel(row, std::move(name), std::move(text), Fill(), style);
    IconRow::AddTo(row, sprite, label);
    return label;
}

}  // namespace orvalin::screens::kit
