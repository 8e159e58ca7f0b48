#pragma once

#include <string_view>

namespace orvalin::data {

// The numbers of these enumerations are stored in tables and saves: append, never reorder.

/// What a product gives, or what it costs.
enum class ShopType { Gold, Cash, Ad, Pack, NOAD, Sub };
enum class ItemType { Inventory, OneTime, AD };
enum class GameModeType { Normal, Infinity };
enum class BallReflectType { Normal, Random };
enum class UnifiedInventoryItemType { Currency, Log, BallInventory, GameItem };
/// Positions in the inventory's currency list.
enum class UnifiedInventoryCurrencyType { Gold, Star };
/// The eight neighbours of a cell, clockwise from the top.
enum class GridAroundType { CT, RT, RC, RB, CB, LB, LC, LT };

/// The names of the values, in order.
inline constexpr std::string_view kShopTypeNames[] = {"Gold", "Cash", "Ad", "Pack", "NOAD", "Sub"};
inline constexpr std::string_view kItemTypeNames[] = {"Inventory", "OneTime", "AD"};
inline constexpr std::string_view kGameModeTypeNames[] = {"Normal", "Infinity"};
inline constexpr std::string_view kBallReflectTypeNames[] = {"Normal", "Random"};

}  // namespace orvalin::data
