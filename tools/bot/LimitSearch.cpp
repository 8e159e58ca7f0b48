#include "bot/LimitSearch.hpp"

#include <cmath>

namespace orvalin::bot {
namespace {

// These three are natural logarithms of factors.
constexpr double kStep = 0.02;
/// How far from 1 the limit is expected to be.
constexpr double kFirstDoubt = 0.9;
/// How gradually wins turn into losses around the limit.
constexpr double kSoftness = 0.13;

constexpr int kStepsEachWay = 200;
/// The share of games that go against all expectation.
constexpr double kFlukes = 0.02;

}  // namespace

LimitSearch::LimitSearch() {
    for (int step = -kStepsEachWay; step <= kStepsEachWay; ++step) {
        _candidates.push_back({step * kStep, std::exp(-0.5 * std::pow(step * kStep / kFirstDoubt, 2))});
    }
}

void LimitSearch::Record(double factor, bool won) {
    for (Candidate& candidate : _candidates) {
        const double excess = (std::log(factor) - candidate.LogFactor) / kSoftness;
        const double chance = kFlukes + (1 - 2 * kFlukes) / (1 + std::exp(excess));
        candidate.Likelihood *= won ? chance : 1 - chance;
    }
}

double LimitSearch::Estimate() const {
    double total = 0;
    double weighted = 0;
    for (const Candidate& candidate : _candidates) {
        total += candidate.Likelihood;
        weighted += candidate.Likelihood * candidate.LogFactor;
    }
    return std::exp(weighted / total);
}

}  // namespace orvalin::bot
