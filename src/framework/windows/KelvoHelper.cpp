/*
 * Switches off the raycasters found at the time of the call, and returns a function that switches
 * the same ones on again.
 */
#include "framework/windows/KelvoHelper.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/ui/Raycaster.hpp"

namespace orvalin::framework::KelvoHelper {

void PreventUIRaycastEventsDelay(float delay) {
    // The argument is evaluated first, so the block starts at once and only its lifting is
    // delayed.
    DelayedCall(delay, PreventUIRaycastEventsFunc()).Unscaled();
}

std::function<bool()> PreventUIRaycastEventsFunc() {
    const auto switchAll = [raycasters = Raycaster::All()](bool isEnabled) {
        for (const Handle<Raycaster>& raycaster : raycasters) {
            if (raycaster) raycaster->SetEnabled(isEnabled);
        }
    };
    switchAll(false);
    return [switchAll] {
        switchAll(true);
        return true;
    };
}

}  // namespace orvalin::framework::KelvoHelper
