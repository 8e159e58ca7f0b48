#pragma once

#include "engine/ui/Toggle.hpp"

namespace orvalin {

/// Switching one of its toggles on first switches the others off; the player can't switch the last one off.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* Active() const;
};

}  // namespace orvalin
