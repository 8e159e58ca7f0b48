#pragma once

#include <cstdint>
#include <vector>

#include "stagegen/Pictures.hpp"

namespace orvalin::stagegen {

/// In how many cells two maps differ in shape, wherever on the board they hang and whichever way they face.
int Difference(const content::Map& first, const content::Map& second);

/// Every generated stage differs by at least this much from every stage before it.
inline constexpr int kLeastDifference = 12;

/// Adds stages until there are `count`. Their hit points and star scores are first guesses, for the bot to tune.
void GenerateStages(std::vector<content::Map>& stages, int count, std::vector<Picture> pictures, std::uint32_t seed);

}  // namespace orvalin::stagegen
