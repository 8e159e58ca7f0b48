#pragma once

#include <array>

#include "data/constant/Ids.hpp"

namespace orvalin::screens {

/// The game items, in the order of their table rows and their buttons.
enum GameItem { kHalveItem, kLasersItem, kIronBarItem, kThunderboltItem, kGameItemCount };

/// The inventory ID of an item; that of the first for an index that names none.
constexpr const char* GameItemID(int index) {
    constexpr std::array<const char*, kGameItemCount> kIDs = {
        Constant::GameInvenItemID_AllBlockHPHalf, Constant::GameInvenItemID_RandomLaser,
        Constant::GameInvenItemID_IronBlock, Constant::GameInvenItemID_ThunderBolt};
    return kIDs[index >= 0 && index < kGameItemCount ? index : 0];
}

}  // namespace orvalin::screens
