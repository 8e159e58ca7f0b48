#pragma once

#include <vector>

namespace orvalin::bot {

/// Finds the factor on a stage's hit points at which half of the games are won, from few games and despite their luck.
/// It keeps the likelihood of every candidate; the most telling game to play next is one at the present estimate.
class LimitSearch {
public:
    LimitSearch();

    void Record(double factor, bool won);
    double Estimate() const;

private:
    struct Candidate {
        double LogFactor;
        double Likelihood;
    };

    std::vector<Candidate> _candidates;
};

}  // namespace orvalin::bot
