/*
 * Sinks a control's face at once when it is pressed and lets it rise over 0.12 seconds after.
 */
#include "screens/kit/ControlLook.hpp"

#include "engine/scene/Time.hpp"

namespace orvalin::screens::kit {

void ControlLook::LateUpdate(float /*delta*/) {
    constexpr float kRiseSeconds = 0.12f;
    // Unscaled time keeps buttons moving while the pause holds the time scale at 0.
    Sink(_control->IsPressed() ? 1 : std::max(0.0f, _depth - Time::UnscaledDelta() / kRiseSeconds));

    const bool isGrey = GreysOut && !_control->Interactable;
    _group->Greyed = isGrey ? 1 : 0;
}

void ControlLook::Sink(float depth) {
    constexpr float kTravel = 5;
    // The face is moved only when the depth changes.
    if (std::exchange(_depth, depth) != depth) _face->SetAnchoredPosition(_restPosition - Vec2{0, kTravel * depth});
}

}  // namespace orvalin::screens::kit
