#pragma once

#include "content/sound/Audio.hpp"
#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// Repeats the sound, each time softer, duller and on the other side.
void AddEcho(const Echo& echo, Audio& audio);

/// Puts the sound in a soft room.
void AddReverb(const Reverb& reverb, Audio& audio);

}  // namespace orvalin::content
