#pragma once

#include <cstdint>
#include <string_view>

namespace orvalin::data {

/// The xxHash32 of a text.
std::uint32_t XxHash32(std::string_view text, std::uint32_t seed);

/// Thomas Wang's integer hash, applied twice for each little-endian word of a text. Bytes after the last whole word
/// don't count.
std::uint32_t DoubleWangHash(std::string_view text, std::uint32_t seed);

}  // namespace orvalin::data
