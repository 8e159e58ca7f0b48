#pragma once

#include <string>
#include <string_view>

#include "data/codec/OrderedMap.hpp"

namespace orvalin::data {

/// The quantities in a reward or a pack, in the order they are shown. The keys are "gold" and item IDs.
using RewardBundle = OrderedMap<std::string, int>;

/// Reads a JSON object of whole numbers; throws DecodeError for anything else.
RewardBundle ParseRewardBundle(std::string_view json);

std::string ToJson(const RewardBundle& bundle);

}  // namespace orvalin::data
