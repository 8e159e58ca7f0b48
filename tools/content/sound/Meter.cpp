#include "content/sound/Meter.hpp"

#include <algorithm>

#include "content/sound/Filter.hpp"

namespace orvalin::content {
namespace {

constexpr double kWindowSeconds = 0.2;
constexpr double kBassCutoff = 80;
constexpr double kTrebleCutoff = 1500;
/// Adding this much of the treble again lifts it by 4 dB.
constexpr double kTrebleLift = 0.585;

}  // namespace

double Peak(const Audio& audio) {
    double peak = 0;
    for (const Samples& channel : audio.Channels) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return ToDecibels(peak);
}

double Loudness(const Audio& audio) {
    Samples power(audio.Frames());
    for (const Samples& channel : audio.Channels) {
        Filter bass(FilterKind::High, kBassCutoff);
        Filter treble(FilterKind::High, kTrebleCutoff);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double body = bass.Process(channel[i]);
            const double heard = body + kTrebleLift * treble.Process(body);
            power[i] += heard * heard / static_cast<double>(audio.Channels.size());
        }
    }

    const std::size_t window = ToFrames(kWindowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return ToDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

}  // namespace orvalin::content
