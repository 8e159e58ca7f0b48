#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/Audio.hpp"

namespace orvalin::content {

/// The bytes of a 16-bit stereo WAV file.
std::vector<std::uint8_t> EncodeWav(const Audio& audio);

}  // namespace orvalin::content
