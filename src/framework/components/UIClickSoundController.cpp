/*
 * Plays effect `AudioIndex` on a click, provided that a `Selectable` on the same object is
 * interactable at that moment.
 */
#include "framework/components/UIClickSoundController.hpp"

#include "engine/ui/Selectable.hpp"
#include "framework/sound/SoundManager.hpp"

namespace orvalin::framework {

void UIClickSoundController::OnPointerClick(const PointerEvent& /*event*/) {
    const Selectable* control = Object().Get<Selectable>();
    if (control && control->IsInteractable()) SoundManager::Instance().PlaySFX(AudioIndex);
}

}  // namespace orvalin::framework
