#include "content/sound/Space.hpp"

namespace orvalin::content {
namespace {

/// How much of the last output a repeat keeps; more makes it duller.
constexpr double kDullness = 0.35;

/// Lengths in frames, all prime so that their repeats never line up into a pitch.
constexpr std::array<std::array<std::size_t, 6>, 2> kReflections{{
    {1009, 1153, 1301, 1459, 1619, 1787},
    {1051, 1193, 1361, 1493, 1667, 1823},
}};
constexpr std::array<std::size_t, 3> kDiffusers{487, 313, 179};
constexpr double kDiffusion = 0.55;

/// The repeats of the input alone, without the input itself.
Samples Repeats(const Samples& input, std::size_t delay, double feedback) {
    Samples output(input.size());
    for (std::size_t i = delay; i < input.size(); ++i) {
        const double repeat = input[i - delay] + feedback * output[i - delay];
        output[i] = (1 - kDullness) * repeat + kDullness * output[i - 1];
    }
    return output;
}

/// An all-pass: smears each reflection in time and leaves its colour alone.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = samples[i] + kDiffusion * delayed;
        samples[i] = delayed - kDiffusion * line[i % delay];
    }
}

void MixInto(Samples& target, const Samples& source, double gain) {
    for (std::size_t i = 0; i < target.size(); ++i) target[i] += source[i] * gain;
}

}  // namespace

void AddEcho(const Echo& echo, Audio& audio) {
    auto& [left, right] = audio.Channels;
    const Samples fromLeft = Repeats(left, ToFrames(echo.Delay), echo.Feedback);
    const Samples fromRight = Repeats(right, ToFrames(echo.Delay), echo.Feedback);
    MixInto(left, fromRight, echo.Mix);
    MixInto(right, fromLeft, echo.Mix);
}

void AddReverb(const Reverb& reverb, Audio& audio) {
    for (std::size_t side = 0; side < audio.Channels.size(); ++side) {
        Samples& channel = audio.Channels[side];
        Samples room(channel.size());
        for (const std::size_t delay : kReflections[side]) {
            const double feedback = ToGain(-60.0 * static_cast<double>(delay) / kSampleRate / reverb.Time);
            MixInto(room, Repeats(channel, delay, feedback), 1.0 / kReflections[side].size());
        }
        for (const std::size_t delay : kDiffusers) Diffuse(room, delay);
        MixInto(channel, room, reverb.Mix);
    }
}

}  // namespace orvalin::content
