#include "engine/ui/ToggleGroup.hpp"

namespace orvalin {

Toggle* ToggleGroup::Active() const {
    const auto found = std::find_if(_toggles.begin(), _toggles.end(), [](const auto& t) { return t && t->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept) const {
    // A copy, because a listener may change the group.
    for (const Handle<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle.Get() != &kept && kept.IsOn()) toggle->SetOn(false);
    }
}

}  // namespace orvalin
