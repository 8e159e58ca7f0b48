/*
 * Sums reward bundles key by key and passes the sums on to handlers, chosen by the key: "gold"
 * goes to one, and a key that starts with "ITM" to the other.
 */
#include "screens/shop/RewardItem.hpp"

#include "screens/feedback/Grants.hpp"

namespace orvalin::screens {
namespace {

constexpr std::string_view kGoldKey = "gold";
constexpr std::string_view kItemPrefix = "ITM";

}  // namespace

void RewardItem::AccumateWith(const data::RewardBundle& aHashtable, data::RewardBundle& accQuantityDict) {
    for (const auto& [key, quantity] : aHashtable) accQuantityDict[key] += quantity;
}

void RewardItem::DispatchWith(const data::RewardBundle& accQuantityDict, const GoldHandler& onGold,
                              const ItemHandler& onItem) {
    for (const auto& [key, quantity] : accQuantityDict) {
        if (onGold && key == kGoldKey) onGold(quantity);
        if (onItem && key.starts_with(kItemPrefix)) onItem(key, quantity);
    }
}

int GoldOf(const data::RewardBundle& bundle) {
    const int* gold = bundle.Find(kGoldKey);
    return gold ? *gold : 0;
}

// Sums first and grants afterwards, so each key is granted in one call: 50 gold with a multiplier
// of 3 becomes a single GrantGold(150). A multiplier of 0 or less leaves the total empty and
// grants nothing.
void GrantBundle(const data::RewardBundle& bundle, int multiplier) {
    data::RewardBundle total;
    for (int i = 0; i < multiplier; ++i) RewardItem::AccumateWith(bundle, total);
    RewardItem::DispatchWith(
        total, [](int quantity) { GrantGold(quantity); },
        [](const std::string& itemID, int quantity) { GrantItem(itemID, quantity); });
}

}  // namespace orvalin::screens
