#pragma once

#include "content/sound/Audio.hpp"
#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// Adds every note of the voice to the mix. What would fall past the mix's end is left out.
void PlayVoice(const Voice& voice, Audio& mix);

}  // namespace orvalin::content
