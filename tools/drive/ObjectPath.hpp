#pragma once

#include <string_view>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::drive {

/// The active object at a path such as "UIMainMenuPanel/ShopBtn", or null.
///
/// The first step is the start of a name. Each later one is a whole name, at any depth below whatever the steps before
/// it matched. A step that ends in "#2" keeps only its third match in the order of the tree; of several matches of the
/// last step, the first is taken. Throws `DriveError` for a malformed path.
SceneObject* FindActive(std::string_view path);

/// The names from its scene down to the object, for messages.
std::string PathOf(const SceneObject& object);

/// Whether the object is `ancestor` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor);

}  // namespace orvalin::drive
