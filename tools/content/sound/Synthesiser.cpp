#include "content/sound/Synthesiser.hpp"

#include <algorithm>
#include <numbers>

#include "content/sound/Filter.hpp"
#include "content/sound/Meter.hpp"
#include "content/sound/Space.hpp"
#include "content/sound/Voice.hpp"

namespace orvalin::content {
namespace {

/// Long enough for the last note of a loop and its room to die away.
constexpr double kLoopTailSeconds = 10;
/// The share of an effect's length over which it is faded out.
constexpr double kFadeShare = 0.2;
constexpr double kRumbleCutoff = 30;

void RemoveRumble(Samples& samples) {
    Filter filter(FilterKind::High, kRumbleCutoff);
    for (double& sample : samples) sample = filter.Process(sample);
}

void FadeOut(Samples& samples) {
    const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) * kFadeShare);
    for (std::size_t i = 0; i < count; ++i) {
        const double fromEnd = static_cast<double>(i) / static_cast<double>(count);
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd);
    }
}

/// Every stage before this is linear, so the result is exactly one period of the piece played for ever.
void WrapTail(Samples& samples, std::size_t period) {
    for (std::size_t i = period; i < samples.size(); ++i) samples[i % period] += samples[i];
    samples.resize(period);
}

void SetLoudness(Audio& audio, double loudness) {
    const double gain = ToGain(std::min(loudness - Loudness(audio), kPeakCeiling - Peak(audio)));
    for (Samples& channel : audio.Channels) {
        for (double& sample : channel) sample *= gain;
    }
}

}  // namespace

Audio Synthesise(const Recipe& recipe) {
    Audio audio;
    audio.Resize(ToFrames(recipe.Length + (recipe.Loops ? kLoopTailSeconds : 0)));
    for (const Voice& voice : recipe.Voices) PlayVoice(voice, audio);
    if (recipe.TheEcho) AddEcho(*recipe.TheEcho, audio);
    if (recipe.TheReverb) AddReverb(*recipe.TheReverb, audio);

    for (Samples& channel : audio.Channels) {
        RemoveRumble(channel);
        if (recipe.Loops) {
            WrapTail(channel, ToFrames(recipe.Length));
        } else {
            FadeOut(channel);
        }
    }
    SetLoudness(audio, kCommonLoudness + recipe.Level);
    return audio;
}

}  // namespace orvalin::content
