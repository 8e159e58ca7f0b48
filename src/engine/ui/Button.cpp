/*
 * Raises the click event, but only while the button is interactable.
 */
#include "engine/ui/Button.hpp"

namespace orvalin {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace orvalin
