#pragma once

namespace orvalin::soak {

class ScriptedGame;

/// Goes to the menu from wherever the game is, as a player would, and lets it come to rest. A turn that is under way
/// has to end by itself first. Throws `Finding` if the game is stuck or has grown.
void RestAtMenu(ScriptedGame& game);

}  // namespace orvalin::soak
