#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orvalin::content {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

/// Stereo sound in the making; full scale is 1. Both channels have the same length.
struct Audio {
    std::array<Samples, 2> Channels;

    std::size_t Frames() const { return Channels[0].size(); }
    void Resize(std::size_t frames) {
        for (Samples& channel : Channels) channel.resize(frames);
    }
};

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double ToGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double ToDecibels(double gain) {
    return 20 * std::log10(gain);
}

}  // namespace orvalin::content
