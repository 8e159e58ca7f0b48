#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvalin::data {

using ByteBuffer = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

}  // namespace orvalin::data
