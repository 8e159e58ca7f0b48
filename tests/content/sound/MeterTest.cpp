#include <gtest/gtest.h>

#include <numbers>

#include "content/sound/Meter.hpp"

namespace orvalin::content {
namespace {

/// A tone of 997 Hz on both sides, `seconds` long, with each sample's peak `level` dB under full scale.
Audio Tone(double level, double seconds) {
    Audio tone;
    tone.Resize(ToFrames(seconds));
    for (Samples& samples : tone.Channels) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = ToGain(level) * std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / kSampleRate);
    }
    return tone;
}

Audio Joined(Audio first, const Audio& second) {
    for (std::size_t side = 0; side < 2; ++side)
        first.Channels[side].insert(first.Channels[side].end(), second.Channels[side].begin(),
                                    second.Channels[side].end());
    return first;
}

TEST(Meter, MeasuresTheWholeSoundAsTheStandardDoesAndLeavesOutSilenceAndTheQuietParts) {
    // The standard's own check: a tone of 1 kHz with peaks of -20 dBFS on both sides is -20 LUFS.
    EXPECT_NEAR(IntegratedLoudness(Tone(-20, 5)), -20, 0.05);
    // The blocks across the step still count a little of the quiet part.
    EXPECT_NEAR(IntegratedLoudness(Joined(Tone(-20, 5), Tone(-100, 5))), -20.1, 0.05);
    EXPECT_NEAR(IntegratedLoudness(Joined(Tone(-20, 5), Tone(-35, 5))), -20.1, 0.05);
    // Above the relative gate, the quieter half counts.
    EXPECT_NEAR(IntegratedLoudness(Joined(Tone(-20, 5), Tone(-26, 5))), -22.1, 0.1);
    EXPECT_EQ(IntegratedLoudness(Tone(-20, 0.3)), -70);
}

}  // namespace
}  // namespace orvalin::content
