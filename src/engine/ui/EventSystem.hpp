#pragma once

#include "engine/scene/Input.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// Routes the pointer to the UI.
class EventSystem {
public:
    static EventSystem& Instance();

    void Handle(const PointerInput& input);

    /// The object of the frontmost drawable that takes the pointer at a screen point, or null.
    SceneObject* Raycast(Vec2 screenPoint) const;

    /// The object of the control that was pressed last, or null.
    SceneObject* Selected() const;
};

}  // namespace orvalin
