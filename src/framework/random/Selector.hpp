#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "framework/random/DrawCounter.hpp"

namespace orvalin::framework {

/// The static part is the game's one random source: each draw is the hash of the next counter value, under the run's
/// seed or else one from the clock. An instance is a weighted picker with a counter of its own.
class Selector {
public:
    /// xxHash32 of the value's four bytes, the lowest first.
    static std::uint32_t Hash(std::int32_t value, std::uint32_t seed);

    /// In [0, 1].
    static float RandomValue();
    /// True with probability `p`.
    static bool DiceRandom(float p) { return p >= RandomValue(); }
    /// In [min, max); `min` when that is empty.
    static int RandomRange(int min, int max);
    /// In [min, max].
    static float RandomRange(float min, float max);

    /// One of the items, or the default value when there are none. It always counts as one draw.
    template <class List>
    static auto SelectOne(const List& items) {
        const int index = RandomRange(0, static_cast<int>(std::size(items)));
        return std::empty(items) ? std::iter_value_t<decltype(std::begin(items))>() : std::begin(items)[index];
    }

    /// One value of an enumeration whose `nameCount` names are numbered from 0.
    template <class Enumeration>
    static Enumeration SelectOne(int nameCount) {
        return static_cast<Enumeration>(RandomRange(0, nameCount));
    }

    /// `counterFunc`, when given, supplies the value to hash in place of the picker's own counter.
    Selector(std::vector<float> weights, std::function<float(float)> operationFunc,
             std::function<std::uint32_t(std::int32_t)> hashFunc, std::function<std::int32_t()> counterFunc = {});

    /// The base weights, the present ones, and the present ones over their sum.
    std::vector<float> Probabilties;
    std::vector<float> StoredProbabilties;
    std::vector<float> NormalizedProbabilties;
    float TotalProbability = 0;
    /// When set, it gives a picked entry its new weight from its old one.
    std::function<float(float)> OperationFunc;
    std::function<std::uint32_t(std::int32_t)> HashFunc;

    /// The present weights stay until the next reset.
    void SetProbabilties(std::vector<float> weights) { Probabilties = std::move(weights); }
    void ResetProbabilitiesToOrigin();
    void ReCalculateNormalizedProbabilties();

    /// Fails, leaving -1, when the draw is not below the sum of the normalised weights.
    bool PickIndex(int& index);

private:
    std::function<std::int32_t()> _counterFunc;
    DrawCounter _counter;
};

}  // namespace orvalin::framework
