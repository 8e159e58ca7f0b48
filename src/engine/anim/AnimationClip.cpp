/*
 * Samples keyframed tracks and measures clips; a track without keys reads as zero and adds nothing
 * to a clip's length.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>

namespace orvalin {

float AnimationTrack::ValueAt(float time) const {
    if (Keys.empty()) return 0;
    // Taking the first key strictly later than the time keeps the divisor below above zero, even
    // where two keys share a time.
    const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Keyframe& key) { return key.Time > time; });
    if (next == Keys.begin()) return next->Value;
    const Keyframe& last = *(next - 1);
    if (next == Keys.end()) return last.Value;
    return Eased(next->Curve, last.Value, next->Value, (time - last.Time) / (next->Time - last.Time));
}

float LengthOf(const AnimationClip& clip) {
    float length = 0;
    for (const AnimationTrack& track : clip) {
        if (!track.Keys.empty()) length = std::max(length, track.Keys.back().Time);
    }
    return length;
}

}  // namespace orvalin
