#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace orvalin::content {

/// Seeded chance for the tools that make and play maps. The standard's distributions differ between libraries, so it
/// uses none: a seed gives the same stages everywhere.
class Dice {
public:
    /// Each list of numbers gives a sequence of its own.
    explicit Dice(std::initializer_list<std::uint32_t> seeds) {
        std::seed_seq sequence(seeds);
        _engine.seed(sequence);
    }

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + static_cast<int>(_engine() % static_cast<unsigned>(high - low + 1)); }
    double Real(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine()) / std::mt19937::max();
    }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[Between(0, last)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace orvalin::content
