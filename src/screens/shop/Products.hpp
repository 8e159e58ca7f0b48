#pragma once

#include <string_view>

#include "data/tables/MarketData.hpp"

namespace orvalin::screens {

const data::MarketDataCollection& Market();

/// The bundle of a pack or a subscription; empty for the other kinds.
const data::RewardBundle& ContentsOf(const data::MarketData& product);

/// The gold that a product of gold gives now; with `boostBonus` above 0, the promotion's bonus included.
int GoldOf(const data::MarketData& product, int boostBonus);

/// The sprite that stands for a product.
std::string_view PictureOf(const data::MarketData& product);

}  // namespace orvalin::screens
