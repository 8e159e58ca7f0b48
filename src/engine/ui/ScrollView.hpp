#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin {

/// Scrolls a tall child up and down within its object's rectangle: by drag, with inertia and springy ends, and by
/// wheel. It runs on real time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// Gives the object clipping, an area that takes the pointer, and a view whose content is a new child, "Content",
    /// as wide as the object and hung from its top.
    static ScrollView& AddTo(SceneObject& object);

    /// Set its height to what it holds.
    SceneObject& Content() const;

    bool HasInertia = true;
    /// In units a second; positive moves on toward the content's bottom.
    float Velocity = 0;

    /// How much of the content is hidden above the top.
    float Offset() const;
    /// Jumps there, as far as the content allows, and stops.
    void SetOffset(float offset);

    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
};

}  // namespace orvalin
