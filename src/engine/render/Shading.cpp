/*
 * Finds the stops around a height, blends their colours and lays the result over the tint.
 */
#include "engine/render/Shading.hpp"

#include <algorithm>

#include "engine/core/Math.hpp"

namespace orvalin {

Color Shading::Apply(Color tint, float at) const {
    if (Stops.empty()) return tint;
    const auto below = std::find_if(Stops.begin(), Stops.end(), [at](const Stop& stop) { return stop.At >= at; });
    Color over = below == Stops.end() ? Stops.back().Over : below->Over;
    // Stops at equal heights are not blended, which avoids dividing by zero. Between stops at 0.2
    // and 0.6, a height of 0.3 is a quarter of the way.
    if (below != Stops.begin() && below != Stops.end() && below->At > std::prev(below)->At) {
        over =
            Lerp(std::prev(below)->Over, below->Over, (at - std::prev(below)->At) / (below->At - std::prev(below)->At));
    }
    return Lerp(tint, over.WithAlpha(tint.a), over.a);
}

}  // namespace orvalin
