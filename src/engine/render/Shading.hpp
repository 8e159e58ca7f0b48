#pragma once

#include <vector>

#include "engine/core/Color.hpp"

namespace orvalin {

/// Light and shade over a tint, from the top of a picture down, as a translucent gradient laid over it would give, but
/// in the picture's own layer. It changes evenly between its stops.
struct Shading {
    struct Stop {
        /// Down the picture, from 0 at its top to 1 at its bottom.
        float At = 0;
        /// Its alpha is how much of the tint it covers.
        Color Over;
    };
    /// From the top down. Above the first and below the last, their colours hold.
    std::vector<Stop> Stops;

    /// The tint as the shading leaves it at that height; its alpha stays.
    Color Apply(Color tint, float at) const;
};

}  // namespace orvalin
