#pragma once

#include <string>

#include "framework/text/LocalizeTMText.hpp"

/// What the layouts of the three results share.
namespace orvalin::screens {

inline constexpr float kResultWidth = 580;
inline constexpr float kResultRowWidth = 500;

/// A small caption, which is returned, `down` from the top of the card, and the headline below it.
framework::LocalizeTMText& AddResultHeading(SceneObject& card, std::string headlineKey, float down);

/// A picture in a disc that sits on the card's top edge.
void AddResultEmblem(SceneObject& card, std::string_view sprite, Color tint);

}  // namespace orvalin::screens
