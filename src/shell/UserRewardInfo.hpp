#pragma once

#include "data/save/PackedUserUnifiedInventory.hpp"
#include "engine/core/Math.hpp"

namespace orvalin::shell {

/// One burst of icons that flies from what paid out to the gold counter.
struct UserRewardInfo {
    /// A copy of the entry that grew, because a restore may replace the save while the icons fly.
    data::PackedUnifiedInventoryItem InventoryItem;
    /// A currency flies as gold coins only when this is 0.
    int SubType = 0;
    int Quantity = 0;
    Vec2 FromPos{0, 0};
    Vec2 TargetPos{0, 0};
};

}  // namespace orvalin::shell
