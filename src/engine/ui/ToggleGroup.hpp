#pragma once

#include "engine/ui/Toggle.hpp"

namespace orvalin {

/// Switching one of its toggles on first switches the others off; the player can't switch the last one off.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Active() const;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& kept) const;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace orvalin
