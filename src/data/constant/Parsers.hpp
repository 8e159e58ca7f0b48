#pragma once

#include <string_view>

#include "data/Enumerations.hpp"

/// Reading enumerations from table text.
namespace orvalin::Constant {

/// The value with exactly this name or this decimal number; the first value for any other text.
data::BallReflectType ParseBallReflectType(std::string_view text);
data::ShopType ParseShopType(std::string_view text);
data::ItemType ParseItemType(std::string_view text);
data::GameModeType ParseGameModeType(std::string_view text);

}  // namespace orvalin::Constant
