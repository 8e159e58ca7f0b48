#pragma once

#include "engine/render/Label.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens::kit {

struct TextStyle {
    float Size = 28;
    Color Ink = kText;
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;
};

inline constexpr TextStyle kTitleStyle{44};
inline constexpr TextStyle kBodyStyle{28, kText, TextAlign::Center, true};
inline constexpr TextStyle kNoteStyle{24, kDim, TextAlign::Center, true};

/// For numbers and other text that is the same in every language.
Label& AddLabel(SceneObject& parent, std::string name, std::string text, const Place& place,
                const TextStyle& style = {});

/// For words: it follows the player's language. An empty key leaves the text to be chosen later.
framework::LocalizeTMText& AddText(SceneObject& parent, std::string name, std::string key, const Place& place,
                                   const TextStyle& style = {});

/// A short label on a pill, such as a count on the corner of a button. The pill is the label's parent.
Label& AddBadge(SceneObject& parent, std::string name, std::string text, const Place& place, Color color = kText);

/// A sprite with a number after it, centred together in the place. The row is the label's parent.
Label& AddAmount(SceneObject& parent, std::string name, std::string_view sprite, std::string text, const Place& place,
                 const TextStyle& style = {});

}  // namespace orvalin::screens::kit
