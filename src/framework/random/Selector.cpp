/*
 * Turns counter values into random numbers by hashing them. The static draws share one seed and
 * counter, so their results depend on the order of calls across the game. A picker hashes through
 * its own `HashFunc` and walks the normalised weights until their running sum passes the draw.
 * Those weights derive from the stored ones, so a change to the stored ones takes effect only
 * after `ReCalculateNormalizedProbabilties`.
 */
#include "framework/random/Selector.hpp"

#include <xxhash.h>

#include <array>
#include <numeric>

#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::framework {
namespace {

/// Takes a hash into [0, 1].
constexpr float kHashScale = 0x1p-32f;

struct SharedSource {
    std::uint32_t Seed = Environment::Instance().Seed.value_or(static_cast<std::uint32_t>(Clock::Instance().Now()));
    DrawCounter Counter;
};

std::uint32_t Draw() {
    SharedSource& source = Singleton<SharedSource>();
    return Selector::Hash(source.Counter.Take(), source.Seed);
}

}  // namespace

std::uint32_t Selector::Hash(std::int32_t value, std::uint32_t seed) {
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    const std::array bytes{byte(0), byte(8), byte(16), byte(24)};
    return XXH32(bytes.data(), bytes.size(), seed);
}

float Selector::RandomValue() {
    // The highest hashes round up to 2^32 as floats, so exactly 1 can come out.
    return static_cast<float>(Draw()) * kHashScale;
}

int Selector::RandomRange(int min, int max) {
    // Drawn before the range is tested, so an empty range uses up a draw too. In 64 bits `max -
    // min` can't overflow. With -2, 3 and a hash of 14, the result is -2 + 14 % 5 = 2.
    const std::int64_t hash = Draw();
    return max > min ? static_cast<int>(min + hash % (std::int64_t{max} - min)) : min;
}

float Selector::RandomRange(float min, float max) {
    return min + ((max - min) * static_cast<float>(Draw())) * kHashScale;
}

Selector::Selector(std::vector<float> weights, std::function<float(float)> operationFunc,
                   std::function<std::uint32_t(std::int32_t)> hashFunc, std::function<std::int32_t()> counterFunc)
    : Probabilties(std::move(weights)),
      OperationFunc(std::move(operationFunc)),
      HashFunc(std::move(hashFunc)),
      _counterFunc(std::move(counterFunc)) {
    ResetProbabilitiesToOrigin();
}

void Selector::ResetProbabilitiesToOrigin() {
    StoredProbabilties = Probabilties;
    ReCalculateNormalizedProbabilties();
}

void Selector::ReCalculateNormalizedProbabilties() {
    TotalProbability = std::accumulate(StoredProbabilties.begin(), StoredProbabilties.end(), 0.0f);
    NormalizedProbabilties = StoredProbabilties;
    // A sum of zero gives zeros instead of NaN, and `PickIndex` then finds nothing.
    for (float& weight : NormalizedProbabilties) weight = TotalProbability == 0 ? 0 : weight / TotalProbability;
}

bool Selector::PickIndex(int& index) {
    index = -1;
    const float drawn = static_cast<float>(HashFunc(_counterFunc ? _counterFunc() : _counter.Take())) * kHashScale;
    float sum = 0;
    for (std::size_t i = 0; i < NormalizedProbabilties.size(); ++i) {
        sum += NormalizedProbabilties[i];
        // Weights 1 and 3 become 0.25 and 0.75. A draw of 0.25 passes over the first and picks the
        // second, and an entry of weight zero can't be picked.
        if (sum <= drawn) continue;
        index = static_cast<int>(i);
        if (OperationFunc) {
            // Only the stored weight changes, so `ResetProbabilitiesToOrigin` can still bring back
            // the base one.
            StoredProbabilties[i] = OperationFunc(StoredProbabilties[i]);
            ReCalculateNormalizedProbabilties();
        }
        return true;
    }
    return false;
}

}  // namespace orvalin::framework
