#pragma once

#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    /// The resonance that gives the flattest pass band.
    static constexpr double kFlat = 0.7071;

    Filter(FilterKind kind, double cutoff, double resonance = kFlat);

    void SetCutoff(double hertz);
    double Process(double input);

private:
    FilterKind _kind;
    double _damping;
    double _gain = 0;
    double _band = 0;
    double _low = 0;
};

}  // namespace orvalin::content
