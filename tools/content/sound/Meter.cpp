/*
 * Measures audio by its peak and by two kinds of loudness. Both loudness functions first weight
 * each channel for the ear and add the squared samples of the channels frame by frame. One then
 * takes the loudest sliding window, the other the mean of the blocks that pass two gates. The
 * filters carry state from sample to sample, so they are made anew for each channel.
 */
#include "content/sound/Meter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "content/sound/Filter.hpp"

namespace orvalin::content {
namespace {

constexpr double kWindowSeconds = 0.2;
constexpr double kBassCutoff = 80;
constexpr double kTrebleCutoff = 1500;
/// Adding this much of the treble again lifts it by 4 dB.
constexpr double kTrebleLift = 0.585;

/// A two-pole filter in direct form, for the standard's weighting, whose coefficients are given that way.
class Biquad {
public:
    // Process never reads a[0], so the coefficients must already be scaled to make it 1.
    Biquad(std::array<double, 3> b, std::array<double, 3> a) : _b(b), _a(a) {}

    double Process(double input) {
        const double output = _b[0] * input + _b[1] * _x[0] + _b[2] * _x[1] - _a[1] * _y[0] - _a[2] * _y[1];
        _x = {input, _x[0]};
        _y = {output, _y[0]};
        return output;
    }

private:
    std::array<double, 3> _b;
    std::array<double, 3> _a;
    std::array<double, 2> _x{};
    std::array<double, 2> _y{};
};

/// The standard's two stages, a treble shelf of +4 dB and a cut of the deep bass, taken to this sample rate.
std::array<Biquad, 2> Weighting() {
    const auto warp = [](double hertz) { return std::tan(std::numbers::pi * hertz / kSampleRate); };
    const double k = warp(1681.974450955533);
    const double q = 0.7071752369554196;
    const double high = ToGain(3.999843853973347);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / q + k * k;
    Biquad shelf(
        {(high + band * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / q + k * k) / norm},
        {1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm});
    const double c = warp(38.13547087602444);
    const double r = 0.5003270373238773;
    const double cut = 1 + c / r + c * c;
    // The first three coefficients add up to 0, so a constant offset is removed entirely.
    Biquad bass({1, -2, 1}, {1, 2 * (c * c - 1) / cut, (1 - c / r + c * c) / cut});
    return {shelf, bass};
}

constexpr double kBlockSeconds = 0.4;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kSilence = -70;
constexpr double kRelativeGate = -10;

double ToLufs(double power) {
    // A power of 0 gives minus infinity, which fails the test against kSilence, so blocks of pure
    // zeros drop out.
    return -0.691 + 10 * std::log10(power);
}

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
            // This is the mean over the channels, where IntegratedLoudness takes their sum: the
            // same signal on both sides reads as loud as one side measured alone.
            power[i] += heard * heard / static_cast<double>(audio.Channels.size());
        }
    }

    const std::size_t window = ToFrames(kWindowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: the new frame enters and the one that leaves the window is taken off. The
        // window is 8820 frames, so frame 8820 removes frame 0.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // The divisor is the whole window even for a shorter sound, so a 0.1 s effect reads about 3 dB
    // lower than a steady one of the same strength.
    return ToDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

double IntegratedLoudness(const Audio& audio) {
    Samples power(audio.Frames());
    for (const Samples& channel : audio.Channels) {
        auto [shelf, bass] = Weighting();
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double heard = bass.Process(shelf.Process(channel[i]));
            power[i] += heard * heard;
        }
    }

    const std::size_t block = ToFrames(kBlockSeconds);
    std::vector<double> blocks;
    // Blocks of 17640 frames start every 4410 frames, so neighbours share three quarters. An end
    // that does not fill a block is left out.
    for (std::size_t first = 0; first + block <= power.size(); first += ToFrames(kBlockStepSeconds)) {
        const double sum = std::reduce(power.begin() + static_cast<std::ptrdiff_t>(first),
                                       power.begin() + static_cast<std::ptrdiff_t>(first + block));
        if (ToLufs(sum / static_cast<double>(block)) > kSilence) blocks.push_back(sum / static_cast<double>(block));
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double each : blocks) {
            if (ToLufs(each) <= gate) continue;
            sum += each;
            ++count;
        }
        return sum / static_cast<double>(count);
    };
    // This also covers a sound shorter than one block, and must come first, since the mean of no
    // blocks would divide 0 by 0.
    if (blocks.empty()) return kSilence;
    // The means are of power, not of decibels. If the first comes to -20, the gate is -30 and
    // quieter blocks no longer count. The loudest block is never below the mean, so at least one
    // remains.
    return ToLufs(gatedMean(ToLufs(gatedMean(kSilence)) + kRelativeGate));
}

}  // namespace orvalin::content
