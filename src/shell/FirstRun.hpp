#pragma once

/// A new player's way into the game, taken by the title or, where terms must be accepted first, by their popup.
namespace orvalin::shell::FirstRun {

bool IsPending();

/// Marks the player as no longer new, and reports "stage 0" to the game server and to analytics.
void Record();

/// Readies the main scene and starts the first stage.
void StartFirstStage();

}  // namespace orvalin::shell::FirstRun
