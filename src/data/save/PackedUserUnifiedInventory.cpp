/*
 * Looks up inventory entries by kind and then by ID, with a linear search that stops at the first
 * match.
 */
#include "data/save/PackedUserUnifiedInventory.hpp"

#include <algorithm>

namespace orvalin::data {

namespace {

auto* FindIn(auto& entries, std::string_view id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.ID == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const PackedUnifiedInventoryItem* PackedUserUnifiedInventory::Find(UnifiedInventoryItemType kind,
                                                                   std::string_view id) const {
    // A kind without a list gives null, just as a missing ID does.
    const auto* entries = UnifiedInventoryDict.Find(kind);
    return entries ? FindIn(*entries, id) : nullptr;
}

PackedUnifiedInventoryItem& PackedUserUnifiedInventory::FindOrAdd(UnifiedInventoryItemType kind, std::string_view id,
                                                                  std::int64_t quantity) {
    auto& entries = UnifiedInventoryDict[kind];
    // An existing entry keeps its quantity: with 5 held, asking with a quantity of 1 still returns
    // 5.
    if (auto* found = FindIn(entries, id)) return *found;
    const auto itemType = kind == UnifiedInventoryItemType::Log ? UnifiedInventoryItemType::Currency : kind;
    // The reference points into the vector, so a later append to the same kind can invalidate it.
    return entries.emplace_back(PackedUnifiedInventoryItem{.ItemType = itemType, .ID = id, .Quantity = quantity});
}

}  // namespace orvalin::data
