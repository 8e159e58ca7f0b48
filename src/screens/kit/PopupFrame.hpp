#pragma once

#include <string>

#include "screens/kit/Buttons.hpp"

namespace orvalin::screens::kit {

/// A hidden object that fills `parent`, with a veil over the whole screen that keeps the pointer from what lies below,
/// and an animator whose trigger "Open" fades the veil in and springs the child "Card" open.
SceneObject& AddPopupRoot(SceneObject& parent, std::string name, float veilAlpha = 0.72f);

/// The card of a popup, in the middle of its root; it shrinks if the root is too small for it. A title, if it has a
/// key, is centred 56 pixels below the top, clear of the close button.
SceneObject& AddCard(SceneObject& popupRoot, Vec2 size, std::string titleKey = {});

template <class Popup>
struct PopupParts {
    Popup& Panel;
    SceneObject& Card;
};

/// A hidden popup with its card. `name` starts with the name of the class.
template <class Popup>
PopupParts<Popup> AddPopup(SceneObject& parent, std::string name, Vec2 size, std::string titleKey = {}) {
    SceneObject& root = AddPopupRoot(parent, std::move(name));
    return {root.Add<Popup>(), AddCard(root, size, std::move(titleKey))};
}

}  // namespace orvalin::screens::kit
