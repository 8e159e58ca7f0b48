#pragma once

#include <filesystem>

#include "data/tables/BallData.hpp"
#include "data/tables/DailyRewardData.hpp"
#include "data/tables/GameSettingData.hpp"
#include "data/tables/ItemData.hpp"
#include "data/tables/MarketData.hpp"

namespace orvalin::content {

// The tables of the economy. Each reader throws ContentError; bundles may name only gold and the given items.

data::BallDataCollection ReadBalls(const std::filesystem::path& file);
data::ItemDataCollection ReadItems(const std::filesystem::path& file);
data::MarketDataCollection ReadProducts(const std::filesystem::path& file, const data::ItemDataCollection& items);
data::DailyRewardDataCollection ReadDailyRewards(const std::filesystem::path& file,
                                                 const data::ItemDataCollection& items);
data::GameSettingDataCollection ReadGameSettings(const std::filesystem::path& file);

}  // namespace orvalin::content
