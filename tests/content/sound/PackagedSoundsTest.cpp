/*
 * Reads the packaged WAV files and checks them by measurement: peaks, loudness, offset, silent
 * ends, and how the effects sit over the music. The fixture loads the files anew before each test
 * and keeps the music apart from the effects. The free functions build new sounds from these, such
 * as volleys, mixes, high-passed copies and stretches of music at game volume, and the tests
 * compare their levels. Samples are doubles with full scale at 1, so a sum may pass 1 and still be
 * measured as it is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <vector>

#include "content/sound/Filter.hpp"
#include "content/sound/Meter.hpp"
#include "content/sound/Synthesiser.hpp"

namespace orvalin::content {
namespace {

// Skips a fixed 44 bytes instead of parsing the header, so it only suits files of interleaved
// 16-bit stereo whose data starts right there. The loop stops at the first read that can't fill a
// whole frame of four bytes; a file that fails to open therefore adds no frames.
Audio ReadWav(const std::filesystem::path& path) {
    constexpr int kHeaderBytes = 44;
    std::ifstream file(path, std::ios::binary);
    file.ignore(kHeaderBytes);
    Audio audio;
    for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        // 32767 becomes exactly 1, the same scale the synthesiser's samples use.
        for (int side = 0; side < 2; ++side) audio.Channels[side].push_back(frame[side] / 32767.0);
    }
    return audio;
}

/// The largest change of slope from `first` up to `last`, wrapping around. A click is a spike in it.
double SharpestBend(const Samples& samples, std::size_t first, std::size_t last) {
    // The index wraps so that the last samples are followed by the first, as in a loop: with 100
    // samples, i = 99 looks at 99, 0 and 1.
    const auto at = [&](std::size_t i) { return samples[i % samples.size()]; };
    double sharpest = 0;
    // The second difference is 0 on a straight ramp such as 0.1, 0.2, 0.3, whatever its slope, but
    // 0.5 for a jump such as 0, 0, 0.5.
    for (std::size_t i = first; i < last; ++i)
        sharpest = std::max(sharpest, std::abs(at(i) - 2 * at(i + 1) + at(i + 2)));
    return sharpest;
}

/// The effect started `rate` times a second for `seconds`, as a volley plays it.
Audio Repeated(const Audio& effect, double rate, double seconds) {
    Audio volley;
    // The extra length holds the tail of the last play. At 20 a second for 1 second the plays are
    // 0 to 19, and the last starts at 0.95 s.
    volley.Resize(ToFrames(seconds) + effect.Frames());
    for (int play = 0; play < static_cast<int>(rate * seconds); ++play) {
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t start = ToFrames(play / rate);
            for (std::size_t i = 0; i < effect.Frames(); ++i)
                volley.Channels[side][start + i] += effect.Channels[side][i];
        }
    }
    return volley;
}

/// What is left above `cutoff`, four poles steep: a small speaker, or the treble alone.
Audio HighPassed(Audio audio, double cutoff) {
    for (Samples& samples : audio.Channels) {
        for (int pass = 0; pass < 2; ++pass) {
            // Each side and each pass needs its own filter, because a filter carries state from
            // sample to sample.
            Filter filter(FilterKind::High, cutoff);
            for (double& sample : samples) sample = filter.Process(sample);
        }
    }
    return audio;
}

/// The sum of the squares of `count` frames from `first`.
double Energy(const Audio& audio, std::size_t first = 0, std::size_t count = SIZE_MAX) {
    // Taking the minimum before adding keeps the default count from overflowing. `first` must not
    // lie past the end, or the unsigned subtraction wraps.
    const std::size_t last = first + std::min(count, audio.Frames() - first);
    double energy = 0;
    for (const Samples& samples : audio.Channels) {
        for (std::size_t i = first; i < last; ++i) energy += samples[i] * samples[i];
    }
    return energy;
}

/// The game plays the music at this volume and every effect at full volume.
constexpr double kMusicVolume = 0.4;
/// Four bars of the music.
constexpr double kSectionSeconds = 12;

/// `seconds` of the music from `from`, as the game plays it.
Audio AsPlayed(const Audio& music, double from, double seconds) {
    Audio part;
    for (std::size_t side = 0; side < 2; ++side) {
        // The stretch from `from` to `from + seconds` has to lie within the music, since nothing
        // here shortens it.
        const auto first = music.Channels[side].begin() + static_cast<std::ptrdiff_t>(ToFrames(from));
        part.Channels[side].assign(first, first + static_cast<std::ptrdiff_t>(ToFrames(seconds)));
        for (double& sample : part.Channels[side]) sample *= kMusicVolume;
    }
    return part;
}

/// The two played together, for as long as the shorter lasts.
Audio Mixed(const Audio& first, const Audio& second) {
    Audio mix;
    mix.Resize(std::min(first.Frames(), second.Frames()));
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < mix.Frames(); ++i)
            mix.Channels[side][i] = first.Channels[side][i] + second.Channels[side][i];
    }
    return mix;
}

// Loading happens in SetUp because a failed ASSERT there also keeps the test's body from running.
class PackagedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(ORVALIN_RESOURCES "/Sounds")) {
            (entry.path().stem() == "music" ? _music : _effects[entry.path().stem()]) = ReadWav(entry.path());
        }
        // The exact count matters: with an empty or incomplete folder, a loop over the effects
        // would pass without having checked them all.
        ASSERT_EQ(_effects.size(), 26U);
    }

    std::map<std::string, Audio> _effects;
    Audio _music;
};

TEST_F(PackagedSounds, EffectsAreLevelAndNeitherClipNorClick) {
    for (const auto& [name, audio] : _effects) {
        SCOPED_TRACE(name);
        EXPECT_LT(Peak(audio), -3);
        EXPECT_GT(Loudness(audio), kCommonLoudness - 12.1);
        EXPECT_LT(Loudness(audio), kCommonLoudness + 2.1);
        for (const Samples& samples : audio.Channels) {
            // A mean away from 0 is a constant offset, and a first or last sample away from 0 is a
            // jump from or to silence. The tolerance of 1e-4 is about three steps of a 16-bit
            // sample.
            EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()), 0, 1e-4);
            EXPECT_NEAR(samples.front(), 0, 1e-4);
            EXPECT_NEAR(samples.back(), 0, 1e-4);
        }
    }
}

TEST_F(PackagedSounds, ABusyVolleyDoesNotClip) {
    // The game plays each effect at most twenty times a second, so five of them at that pace repeat every twentieth
    // of a second: one such period, laid over the whole music, is every moment of the busiest volley.
    Audio volley;
    // Only the first second of each repeated effect is summed; the tails that Repeated adds after
    // it are left out.
    volley.Resize(ToFrames(1));
    for (const char* name : {"brick_hit", "brick_destroy", "brick_iron", "item_laser", "thunder"}) {
        const Audio each = Repeated(_effects.at(name), 20, 1);
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t i = 0; i < volley.Frames(); ++i) volley.Channels[side][i] += each.Channels[side][i];
        }
    }
    const std::size_t period = ToFrames(0.05);
    // Half a second in, any effect no longer than that has reached its steady pattern, with as
    // many plays overlapping as there will ever be.
    const std::size_t settled = ToFrames(0.5);
    EXPECT_LT(Peak(volley), 0);

    Audio overMusic = AsPlayed(_music, 0, static_cast<double>(_music.Frames()) / kSampleRate);
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < overMusic.Frames(); ++i)
            overMusic.Channels[side][i] += volley.Channels[side][settled + i % period];
    }
    EXPECT_LT(Peak(overMusic), 0);
}

TEST_F(PackagedSounds, AVolleyIsHeardOverTheMusicAsTheGameMixesThem) {
    // The hits outlast the 12 seconds by one tail, and Mixed cuts them to the length of the music.
    const Audio hits = Repeated(_effects.at("brick_hit"), 20, kSectionSeconds);
    const Audio& warning = _effects.at("block_warning");
    const auto throughAPhone = [](const Audio& audio) { return IntegratedLoudness(HighPassed(audio, 1000)); };
    // Music of 96 seconds gives the starts 0, 12 and so on up to 84. The 1 taken off keeps a
    // remainder of less than a second from opening another section.
    for (double from = 0; from < static_cast<double>(_music.Frames()) / kSampleRate - 1; from += kSectionSeconds) {
        SCOPED_TRACE(from);
        const Audio music = AsPlayed(_music, from, kSectionSeconds);
        const double volley = IntegratedLoudness(Mixed(hits, music));
        EXPECT_GE(volley, -20);
        EXPECT_LE(volley, -16);
        // 6 dB is about twice the amplitude, and the 3 dB asked for above 1000 Hz is about twice
        // the power.
        EXPECT_GE(IntegratedLoudness(hits), IntegratedLoudness(music) + 6);
        EXPECT_GE(throughAPhone(hits), throughAPhone(music) + 3);
        EXPECT_GE(IntegratedLoudness(warning), IntegratedLoudness(music) + 6);
        EXPECT_GE(throughAPhone(warning), throughAPhone(music) + 3);
    }
}

TEST_F(PackagedSounds, AVolleyOfHitsStaysUnderTheFanfareAndThunderIsNotShrill) {
    EXPECT_LT(Loudness(Repeated(_effects.at("brick_hit"), 20, 2)), Loudness(_effects.at("ui_game_success")) - 2);
    const Audio thunder = Repeated(_effects.at("thunder"), 20, 2);
    // At most a fifth of the thunder's energy may lie above 2000 Hz.
    EXPECT_LT(Energy(HighPassed(thunder, 2000)), 0.2 * Energy(thunder));
}

TEST_F(PackagedSounds, WhatLandsWarnsBlowsUpOrThundersCarriesThroughASmallSpeaker) {
    for (const char* name : {"brick_drop_down", "block_warning", "block_bomb"}) {
        const Audio& effect = _effects.at(name);
        // Losing everything below 500 Hz may cost these effects less than 6 dB, so much of what is
        // heard must lie above it.
        EXPECT_GT(Loudness(HighPassed(effect, 500)), Loudness(effect) - 6) << name;
    }
    const Audio thunder = Repeated(_effects.at("thunder"), 20, 2);
    EXPECT_GT(IntegratedLoudness(HighPassed(thunder, 500)), IntegratedLoudness(thunder) - 1);
}

TEST_F(PackagedSounds, MusicRisesAndFallsAndIsNotDark) {
    // Twelve seconds are four bars.
    const std::size_t section = ToFrames(12);
    std::vector<double> sections;
    // Only whole sections count; a shorter remainder would hold less energy just for being short
    // and fake a quiet passage.
    for (std::size_t first = 0; first + section <= _music.Frames(); first += section)
        sections.push_back(Energy(_music, first, section));
    // 3 dB means the strongest section has about twice the energy of the weakest. Below, -24 dB
    // asks for about 0.4 % of the energy above 2000 Hz.
    EXPECT_GT(10 * std::log10(std::ranges::max(sections) / std::ranges::min(sections)), 3);
    EXPECT_GT(10 * std::log10(Energy(HighPassed(_music, 2000)) / Energy(_music)), -24);
}

TEST_F(PackagedSounds, MusicJoinsWithoutAClickOrAGap) {
    const std::size_t end = _music.Frames();
    // These must stop the test on failure, because the subtractions from `end` below rely on a
    // long enough sound.
    ASSERT_GE(end, ToFrames(80));
    ASSERT_LE(end, ToFrames(120));
    EXPECT_LT(Peak(_music), -3);
    for (const Samples& samples : _music.Channels) {
        // The two bends starting at end - 2 and end - 1 are the ones that reach across the seam.
        // They are held against the last tenth of a second, whose final bend ends on the last
        // sample and so doesn't wrap.
        EXPECT_LE(SharpestBend(samples, end - 2, end), 1.5 * SharpestBend(samples, end - ToFrames(0.1), end - 2));
    }

    Audio ending = _music;
    // Keeps just the last fifth of a second, which would be far quieter than the whole if the
    // music faded out before its loop.
    for (Samples& samples : ending.Channels) samples.erase(samples.begin(), samples.end() - kSampleRate / 5);
    EXPECT_GT(Loudness(ending), Loudness(_music) - 15);
}

}  // namespace
}  // namespace orvalin::content
