#pragma once

#include <cstdint>
#include <vector>

#include "content/maps/Map.hpp"

namespace orvalin::stagegen {

/// The blocks for the first thousand turns of endless mode, each fuller and harder than the one before.
std::vector<content::Map> GenerateEndless(std::uint32_t seed);

}  // namespace orvalin::stagegen
