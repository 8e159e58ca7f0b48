/*
 * Computes two seeded 32-bit hashes of a text, which UserData::GetHashLong joins into one value.
 */
#include "data/save/TextHash.hpp"

#include <xxhash.h>

namespace orvalin::data {

namespace {

std::uint32_t Wang(std::uint32_t hash) {
    hash = (hash ^ 61 ^ (hash >> 16)) * 9;
    hash ^= hash >> 4;
    hash *= 0x27D4EB2D;
    return hash ^ (hash >> 15);
}

}  // namespace

std::uint32_t XxHash32(std::string_view text, std::uint32_t seed) {
    return XXH32(text.data(), text.size(), seed);
}

std::uint32_t DoubleWangHash(std::string_view text, std::uint32_t seed) {
    std::uint32_t state = Wang(Wang(seed));
    for (; text.size() >= sizeof state; text.remove_prefix(sizeof state)) {
        // The cast to an unsigned byte keeps characters above 127 from being sign-extended. Bytes
        // 01 02 00 00 give the word 0x201.
        for (unsigned i = 0; i < sizeof state; ++i) state ^= std::uint32_t{static_cast<std::uint8_t>(text[i])} << 8 * i;
        state = Wang(Wang(state));
    }
    // A text of fewer than 4 bytes skips the loop, so its result depends on the seed alone.
    return state;
}

}  // namespace orvalin::data
