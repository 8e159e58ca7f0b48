#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/tables/RewardBundle.hpp"

namespace orvalin::screens {

/// A bundle of gold and game items, and the two operations that everything which shows or grants one is made of.
class RewardItem {
public:
    using GoldHandler = std::function<void(int quantity)>;
    using ItemHandler = std::function<void(const std::string& itemID, int quantity)>;

    explicit RewardItem(data::RewardBundle bundle) : TheHashtable(std::move(bundle)) {}
    /// Throws DecodeError unless the text is a JSON object of whole numbers.
    explicit RewardItem(std::string_view json) : TheHashtable(data::ParseRewardBundle(json)) {}

    data::RewardBundle TheHashtable;

    /// Adds each quantity of the bundle to the sum under the same key.
    static void AccumateWith(const data::RewardBundle& aHashtable, data::RewardBundle& accQuantityDict);

    /// Hands out the gold and the game items in their order, and skips other keys. Either handler may be empty.
    static void DispatchWith(const data::RewardBundle& accQuantityDict, const GoldHandler& onGold,
                             const ItemHandler& onItem);
};

/// 0 for a bundle without gold.
int GoldOf(const data::RewardBundle& bundle);

/// Puts the bundle's gold and items into the save, `multiplier` times over, and flies them in.
void GrantBundle(const data::RewardBundle& bundle, int multiplier = 1);

}  // namespace orvalin::screens
