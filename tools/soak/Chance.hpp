#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace orvalin::soak {

/// Draws that a seed repeats with any standard library.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return min + static_cast<int>(_engine() % static_cast<unsigned>(max - min + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    const auto& Among(const auto& choices) { return choices[_engine() % std::size(choices)]; }

private:
    std::mt19937 _engine;
};

}  // namespace orvalin::soak
