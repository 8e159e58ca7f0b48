/*
 * Renders a voice note by note and adds it to both channels of the mix. For each sample the pitch
 * bend sets the phase step, the oscillator gives a value, and the filter and then the envelope
 * shape it. Samples are added to what the mix already holds, so voices and overlapping notes sound
 * together. The mix must have its length beforehand, because whatever runs past its end is
 * dropped.
 */
#include "content/sound/Voice.hpp"

#include <algorithm>
#include <numbers>
#include <random>

#include "content/sound/Filter.hpp"

namespace orvalin::content {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
/// A decay covers this many time constants, about 52 dB, and is bent to end at exactly zero.
constexpr double kDecayConstants = 6;
/// A sweep has covered 95 % of its way when its time is up.
constexpr double kSweepConstants = 3;

double LevelAt(const Envelope& envelope, double time) {
    if (time < envelope.Attack) return 0.5 - 0.5 * std::cos(kPi * time / envelope.Attack);
    const double decayed = (time - envelope.Attack - envelope.Hold) / envelope.Decay;
    if (decayed <= 0) return 1;
    const double floor = std::exp(-kDecayConstants);
    // The raw curve would stop at exp(-6), about 0.0025. Taking that off and rescaling gives
    // exactly 1 at the start of the decay and 0 at its end, so the note does not end in a click.
    return std::max(0.0, (std::exp(-kDecayConstants * decayed) - floor) / (1 - floor));
}

double BendAt(const Voice& voice, double time) {
    // The glide starts at the written pitch and moves away from it: with 12 semitones the
    // frequency is about 1.93 times the note's when Time is up, and nears double after that.
    const double glide = voice.Glide.Semitones * (1 - std::exp(-kSweepConstants * time / voice.Glide.Time));
    const double wobble = voice.Wobble.Semitones * std::sin(kTurn * voice.Wobble.Rate * time);
    return std::exp2((glide + wobble) / 12);
}

/// A falling ramp whose jump is rounded over two samples, so that high notes do not alias.
double Saw(double phase, double step) {
    // Square passes a phase half a turn ahead and modulation can push it below 0, so it is brought
    // back into 0 to 1 here.
    phase -= std::floor(phase);
    double value = 1 - 2 * phase;
    if (phase < step) value -= std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value += std::pow(1 - (1 - phase) / step, 2);
    return value;
}

double Oscillate(Wave shape, double phase, double step, std::minstd_rand& noise) {
    switch (shape) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return std::asin(std::sin(kTurn * phase)) * 2 / kPi;
        case Wave::Saw: return Saw(phase, step);
        // The ramps of two saws half a turn apart cancel, leaving 1 in the first half and -1 in
        // the second.
        case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
        case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

Samples RenderNote(const Voice& voice, const Note& note, std::minstd_rand& noise) {
    Envelope envelope = voice.Level;
    // A tie lengthens the hold, so the decay starts later but keeps its length.
    envelope.Hold += note.Tie;
    const double length = envelope.Attack + envelope.Hold + envelope.Decay;

    std::optional<Filter> filter;
    if (voice.Filter) filter.emplace(voice.Filter->Kind, voice.Filter->From, voice.Filter->Resonance);

    Samples samples(ToFrames(length));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double step = note.Frequency * BendAt(voice, time) / kSampleRate;
        const double index = voice.Fm.Index * std::exp(-kDecayConstants * time / voice.Fm.Decay);
        // The index is in radians and the phase in turns, hence the division by kTurn.
        const double bend = index * std::sin(kTurn * phase * voice.Fm.Ratio) / kTurn;
        double value = Oscillate(voice.Shape, phase + bend, step, noise);
        if (filter) {
            // The cutoff moves by equal ratios, as pitch is heard: from 200 to 800 Hz it passes
            // 400 halfway.
            filter->SetCutoff(voice.Filter->From * std::pow(voice.Filter->To / voice.Filter->From, time / length));
            value = filter->Process(value);
        }
        samples[i] = value * LevelAt(envelope, time);
        // Adding up the steps keeps the wave unbroken while the pitch moves; frequency times time
        // would jump.
        phase += step;
    }
    return samples;
}

}  // namespace

void PlayVoice(const Voice& voice, Audio& mix) {
    // Equal power: a voice is as loud at the side as in the middle.
    const double angle = (voice.Pan + 1) * kPi / 4;
    // Pan 0 gives each side 0.707 of the gain, and -1 puts all of it on the left.
    const std::array gains{voice.Gain * std::cos(angle), voice.Gain * std::sin(angle)};

    // The default seed makes a recipe give the same noise on each run. The notes share one
    // generator, so each gets a different stretch of it.
    std::minstd_rand noise;
    for (const Note& note : voice.Notes) {
        const Samples samples = RenderNote(voice, note, noise);
        const std::size_t start = ToFrames(note.Start);
        for (std::size_t side = 0; side < gains.size(); ++side) {
            for (std::size_t i = 0; i < samples.size() && start + i < mix.Frames(); ++i) {
                mix.Channels[side][start + i] += samples[i] * gains[side];
            }
        }
    }
}

}  // namespace orvalin::content
