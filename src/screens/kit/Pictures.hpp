#pragma once

#include "engine/ui/Image.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens::kit {

/// The corner radius of a box. One too small for its corners becomes a pill.
enum class Corner { Square = 0, Small = 8, Medium = 16, Large = 24, Card = 36 };

/// A sprite. A sliced one fills the place, and any other fits inside it. An empty name leaves the picture to be set.
Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, const Place& place,
                Color tint = kWhite);

Image& AddBox(SceneObject& parent, std::string name, const Place& place, Color color, Corner corner = Corner::Medium);

/// A box with the sheen and the darker lip of a button. Returns the top face, where its content belongs.
SceneObject& AddRaisedBox(SceneObject& parent, std::string name, const Place& place, Color color,
                          Corner corner = Corner::Medium);

/// Makes the object's rectangle take the pointer without showing anything.
void AddTouchArea(SceneObject& object);

/// A soft halo; put it before what it lights.
Image& AddGlow(SceneObject& parent, const Place& place, Color color);

/// A slowly turning sunburst over a halo, behind a prize.
SceneObject& AddRays(SceneObject& parent, const Place& place, Color color);

/// A busy indicator.
SceneObject& AddSpinner(SceneObject& parent, std::string name, const Place& place);

}  // namespace orvalin::screens::kit
