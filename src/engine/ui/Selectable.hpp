#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin {

/// Base of the controls. It has no look of its own: other components show its state. Something at or below its object
/// must take the pointer.
class Selectable : public Component, public PressHandler {
public:
    /// The control's own switch.
    bool Interactable = true;

    /// Whether it is live, and neither it nor a canvas group above it is locked.
    bool IsInteractable() const;
    bool IsPressed() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;

protected:
    void Disabled() override { _isPressed = false; }

private:
    bool _isPressed = false;
};

}  // namespace orvalin
