/*
 * Synthesises small recipes and checks the result by measuring it, through its peak and a pitch
 * counted from zero crossings, rather than against stored samples. Most tests pass a recipe as
 * text through the reader and the synthesiser in one go; the score parser and the WAV encoder are
 * also called directly.
 */
#include <gmock/gmock.h>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"
#include "content/sound/Meter.hpp"
#include "content/sound/RecipeReader.hpp"
#include "content/sound/Score.hpp"
#include "content/sound/Synthesiser.hpp"
#include "content/sound/Wav.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::content {
namespace {

using ::testing::AllOf;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The file's name shows up in error messages, where the test of bad recipes looks for it.
Audio Make(const std::string& recipe) {
    const TempFolder folder;
    WriteText(folder / "test.toml", recipe);
    return Synthesise(ReadRecipe(folder / "test.toml"));
}

/// The pitch over a fifth of a second, from the rising zero crossings.
double PitchAt(const Audio& audio, double time) {
    // Each crossing in 0.2 s counts for 5 Hz, so 440 Hz is 88 crossings and a tolerance of 6
    // forgives one too many or too few. Only the first side is read, and the sound must last
    // beyond `time + 0.2`.
    const Samples& samples = audio.Channels[0];
    int crossings = 0;
    for (std::size_t i = ToFrames(time); i < ToFrames(time + 0.2); ++i)
        crossings += samples[i] < 0 && samples[i + 1] >= 0;
    return crossings / 0.2;
}

TEST(Synthesiser, ReadsNotesChordsRestsAndTies) {
    const auto note = [](double start, double hertz, double tie) {
        return FieldsAre(start, DoubleNear(hertz, 0.01), tie);
    };
    // With a start of 1 and steps of 0.5, A4 falls on 1, the rest on 1.5 and the chord on 2; the
    // bar line takes no time. Two dashes tie both notes of the chord for 2 × 0.5 = 1. The dash
    // after the later rest passes time but doesn't lengthen the 300 Hz note.
    EXPECT_THAT(
        ParseScore("A4 . | C4+Bb3 - - 300 . - F#5", 1, 0.5),
        ElementsAre(note(1, 440, 0), note(2, 261.63, 1), note(2, 233.08, 1), note(3.5, 300, 0), note(5, 739.99, 0)));
}

TEST(Synthesiser, EveryWavePlaysInTuneAndSweepsToItsTarget) {
    for (const std::string wave : {"sine", "triangle", "saw", "square"}) {
        const std::string recipe = "length = 1\n[[voice]]\nnotes = 'A4'\nhold = 1\ndecay = 1\nwave = '" + wave + "'\n";
        EXPECT_NEAR(PitchAt(Make(recipe), 0.5), 440, 6) << wave;
        // Twelve semitones double 440 Hz, and the measurement at 0.5 s comes well after the
        // sweep's 0.1 s.
        EXPECT_NEAR(PitchAt(Make(recipe + "sweep = { semitones = 12, time = 0.1 }"), 0.5), 880, 6) << wave;
    }
}

TEST(Synthesiser, FiltersColourNoise) {
    const auto pitchThrough = [](const std::string& filter) {
        // Noise has no pitch of its own, but its rate of crossings follows the frequencies that
        // the filter lets through.
        return PitchAt(Make("length = 1\n[[voice]]\nwave = 'noise'\nhold = 1\ndecay = 1\nfilter = " + filter), 0.3);
    };
    EXPECT_LT(pitchThrough("{ kind = 'low', from = 300 }"), 500);
    EXPECT_NEAR(pitchThrough("{ kind = 'band', from = 2000, resonance = 10 }"), 2000, 500);
    EXPECT_GT(pitchThrough("{ kind = 'high', from = 8000 }"), 10000);
}

TEST(Synthesiser, ASpikeIsTurnedDownInsteadOfClipping) {
    const Audio spike = Make("length = 0.1\nlevel = 2\n[[voice]]\nattack = 0.001\ndecay = 0.002");
    EXPECT_NEAR(Peak(spike), kPeakCeiling, 1e-6);
}

TEST(Synthesiser, TheEndOfALoopRingsOnAtItsStart) {
    // The voice starts 0.1 s before the end and holds for 0.5 s, so in a loop about 0.4 s of it
    // lands at the start, longer than the 0.2 s that PitchAt counts.
    const std::string voice = "\n[[voice]]\nstart = 0.9\nhold = 0.5\ndecay = 0.1";
    EXPECT_NEAR(PitchAt(Make("length = 1\nloop = true" + voice), 0), 440, 6);
    EXPECT_EQ(PitchAt(Make("length = 1" + voice), 0), 0);
}

TEST(Synthesiser, WritesAStandardWavFile) {
    const auto bytes = EncodeWav({{Samples{1}, Samples{-0.5}}});
    constexpr char kExpected[] =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
        "data\4\0\0\0\xFF\x7F\0\xC0";
    // The length is given because the bytes contain zeros, at which a plain C string would end;
    // the 1 taken off is the literal's own terminator.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(kExpected, sizeof kExpected - 1));
}

TEST(Synthesiser, RefusesABadRecipeWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"decoy = 1", "unknown key 'decoy'"},
        {"wave = 'kazoo'", "'wave' must be one of"},
        {"notes = 'C4 H4'", "\"H4\" is not a note"},
        {"notes = '. . . . . . C4'", "after the sound's end"},
        {"attack = 0", "'attack' must be"},
        {"gain = 'loud'", "'gain' must be a number"},
        {"fm = { ratio = 2, index = 1 }", "'decay' must be a number"},
        {"pan = 2", "'pan' must be at most 1"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Make("length = 0.5\n[[voice]]\ndecay = 1\n" + bad.first); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("test.toml:4:"), HasSubstr(bad.second))));
    }
}

}  // namespace
}  // namespace orvalin::content
