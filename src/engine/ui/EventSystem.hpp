#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin {

/// Routes the pointer to the UI.
class EventSystem {
public:
    static EventSystem& Instance();

    void Handle(const PointerInput& input);

    /// The object of the frontmost drawable that takes the pointer at a screen point, or null.
    SceneObject* Raycast(Vec2 screenPoint) const;

    /// The object of the control that was pressed last, or null.
    SceneObject* Selected() const { return _selected.Get(); }

private:
    /// One touch, from its press to its end.
    struct Gesture {
        orvalin::Handle<SceneObject> Pressed;
        orvalin::Handle<SceneObject> Clicked;
        orvalin::Handle<SceneObject> Dragged;
        /// Where it was pressed or last dragged to, on the screen.
        Vec2 Position{0, 0};
        bool IsDragging = false;
    };

    void Press(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Release(Vec2 screenPoint);
    void Cancel();
    void Wheel(Vec2 screenPoint, float steps) const;
    static void EndDrag(const Gesture& gesture);

    Gesture _gesture;
    orvalin::Handle<SceneObject> _selected;
    mutable DrawList _targets;
};

}  // namespace orvalin
