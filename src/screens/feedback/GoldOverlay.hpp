#pragma once

namespace orvalin {
class SceneObject;
}

/// For a popup that shows or takes gold. All act on the counter of the screen that is showing.
namespace orvalin::screens {

/// Puts the gold counter above the popups.
void LiftGoldCounter();

/// Puts it back, unless the item purchase popup still needs it. Call it after the popup has closed.
void RestoreGoldCounter();

/// For a tall card that the lifted counter would cover: it stays below that, and shrinks if it must.
void KeepBelowGoldCounter(SceneObject& card);

}  // namespace orvalin::screens
