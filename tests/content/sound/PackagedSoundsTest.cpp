#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>

#include "content/sound/Meter.hpp"
#include "content/sound/Synthesiser.hpp"

namespace orvalin::content {
namespace {

Audio ReadWav(const std::filesystem::path& path) {
    constexpr int kHeaderBytes = 44;
    std::ifstream file(path, std::ios::binary);
    file.ignore(kHeaderBytes);
    Audio audio;
    for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        for (int side = 0; side < 2; ++side) audio.Channels[side].push_back(frame[side] / 32767.0);
    }
    return audio;
}

/// The largest change of slope from `first` up to `last`, wrapping around. A click is a spike in it.
double SharpestBend(const Samples& samples, std::size_t first, std::size_t last) {
    const auto at = [&](std::size_t i) { return samples[i % samples.size()]; };
    double sharpest = 0;
    for (std::size_t i = first; i < last; ++i)
        sharpest = std::max(sharpest, std::abs(at(i) - 2 * at(i + 1) + at(i + 2)));
    return sharpest;
}

class PackagedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(ORVALIN_RESOURCES "/Sounds")) {
            (entry.path().stem() == "music" ? _music : _effects[entry.path().stem()]) = ReadWav(entry.path());
        }
        ASSERT_EQ(_effects.size(), 26U);
    }

    std::map<std::string, Audio> _effects;
    Audio _music;
};

TEST_F(PackagedSounds, EffectsAreLevelAndNeitherClipNorClick) {
    for (const auto& [name, audio] : _effects) {
        SCOPED_TRACE(name);
        EXPECT_LT(Peak(audio), -3);
        EXPECT_NEAR(Loudness(audio), kCommonLoudness - 2, 4.1);
        for (const Samples& samples : audio.Channels) {
            EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()), 0, 1e-4);
            EXPECT_NEAR(samples.front(), 0, 1e-4);
            EXPECT_NEAR(samples.back(), 0, 1e-4);
        }
    }
}

TEST_F(PackagedSounds, ABusyVolleyDoesNotClip) {
    // The game plays each effect at most twenty times a second.
    Audio volley;
    volley.Resize(ToFrames(2));
    for (const char* name : {"brick_hit", "brick_destroy", "brick_iron", "item_laser", "thunder"}) {
        const Samples& effect = _effects.at(name).Channels[0];
        for (int play = 0; play < 20; ++play) {
            for (std::size_t i = 0; i < effect.size(); ++i) volley.Channels[0][ToFrames(play * 0.05) + i] += effect[i];
        }
    }
    EXPECT_LT(Peak(volley), 0);
}

TEST_F(PackagedSounds, MusicJoinsWithoutAClickOrAGap) {
    const std::size_t end = _music.Frames();
    ASSERT_GE(end, ToFrames(40));
    ASSERT_LE(end, ToFrames(60));
    EXPECT_LT(Peak(_music), -3);
    for (const Samples& samples : _music.Channels) {
        EXPECT_LE(SharpestBend(samples, end - 2, end), 1.5 * SharpestBend(samples, end - ToFrames(0.1), end - 2));
    }

    Audio ending = _music;
    for (Samples& samples : ending.Channels) samples.erase(samples.begin(), samples.end() - kSampleRate / 5);
    EXPECT_GT(Loudness(ending), Loudness(_music) - 15);
}

}  // namespace
}  // namespace orvalin::content
