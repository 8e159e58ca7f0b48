#pragma once

/// For a popup that shows or takes gold. Both act on the counter of the screen that is showing.
namespace orvalin::screens {

/// Puts the gold counter above the popups.
void LiftGoldCounter();

/// Puts it back, unless the item purchase popup still needs it. Call it after the popup has closed.
void RestoreGoldCounter();

}  // namespace orvalin::screens
