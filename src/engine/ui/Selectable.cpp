/*
 * Remembers a press from pointer down until up, cancel or disabling, and checks for locks anew
 * whenever it is asked.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/ui/CanvasGroup.hpp"

namespace orvalin {

bool Selectable::IsInteractable() const {
    if (!Interactable || !IsLive()) return false;
    // Starts at its own object, so a canvas group there counts too; disabled groups are passed
    // over.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

bool Selectable::IsPressed() const {
    return _isPressed && IsInteractable();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
}

void Selectable::OnPointerCancel() {
    _isPressed = false;
}

}  // namespace orvalin
