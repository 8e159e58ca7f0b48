#pragma once

namespace orvalin::app {

/// Builds the game in this thread's runtime and loads its first scene.
void StartGame();

}  // namespace orvalin::app
