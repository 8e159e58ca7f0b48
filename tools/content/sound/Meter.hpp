#pragma once

#include "content/sound/Audio.hpp"

namespace orvalin::content {

/// The largest sample, in decibels of full scale.
double Peak(const Audio& audio);

/// How loud the loudest fifth of a second seems, in decibels of full scale. The ear sums sound over about that time,
/// hears little of the deep bass, and is keenest in the treble.
double Loudness(const Audio& audio);

/// The loudness of the whole sound in LUFS, as broadcasters and app stores measure it (ITU-R BS.1770): weighted for
/// the ear, in blocks of 0.4 s, leaving out the silences and what is 10 LU under the rest.
double IntegratedLoudness(const Audio& audio);

}  // namespace orvalin::content
