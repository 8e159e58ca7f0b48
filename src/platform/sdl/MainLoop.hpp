#pragma once

namespace orvalin {
class Runtime;
}

namespace orvalin::platform {

class GameWindow;
class MixerAudio;

/// Runs frames in real time until the game or the player asks to quit, then ends the game in order. While the window
/// is in the background the app is paused, and the loop sleeps.
void RunMainLoop(Runtime& runtime, GameWindow& window, MixerAudio& audio);

}  // namespace orvalin::platform
