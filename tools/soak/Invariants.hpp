#pragma once

/// Each throws `Finding` for the first rule that the running game breaks.
namespace orvalin::soak {

/// What holds between any two frames.
void CheckInvariants();

/// What holds once the player is back at the menu and has waited.
void CheckMenuAtRest();

}  // namespace orvalin::soak
