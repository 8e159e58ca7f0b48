/*
 * Filters a signal one sample at a time, keeping two state values between calls, so each channel
 * needs its own filter and its samples in order.
 */
#include "content/sound/Filter.hpp"

#include <numbers>

#include "content/sound/Audio.hpp"

namespace orvalin::content {

Filter::Filter(FilterKind kind, double cutoff, double resonance) : _kind(kind), _damping(1 / resonance) {
    SetCutoff(cutoff);
}

void Filter::SetCutoff(double hertz) {
    // Leaves the state alone, so the cutoff can change between samples. The tangent needs hertz
    // below half the sample rate.
    _gain = std::tan(std::numbers::pi * hertz / kSampleRate);
}

double Filter::Process(double input) {
    const double high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
    const double band = _gain * high + _band;
    const double low = _gain * band + _low;
    _band = _gain * high + band;
    _low = _gain * band + low;

    switch (_kind) {
        case FilterKind::Low: return low;
        // The damping evens out the resonance, giving a gain of 1 at the cutoff.
        case FilterKind::Band: return band * _damping;
        case FilterKind::High: return high;
    }
    return input;
}

}  // namespace orvalin::content
