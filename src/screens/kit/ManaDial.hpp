#pragma once

#include "engine/ui/Image.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens {

inline constexpr Color kMana = Color::Hex(0x8B6BF5);

/// The look of the mana gauge: a drop in a ring that fills clockwise.
struct ManaDial {
    SceneObject& Root;
    Image& Ring;
    Image& Drop;
};

ManaDial AddManaDial(SceneObject& parent, const kit::Place& place, float fill);

}  // namespace orvalin::screens
