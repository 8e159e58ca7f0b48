#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/Enumerations.hpp"
#include "data/codec/NullableString.hpp"
#include "data/codec/OrderedMap.hpp"
#include "engine/core/Bytes.hpp"

namespace orvalin::data {

struct PackedUnifiedInventoryItem {
    /// Log items carry Currency here, as they always have in saves.
    UnifiedInventoryItemType ItemType = UnifiedInventoryItemType::Currency;
    /// Absent for the currencies, which are known by their position.
    NullableString ID;
    /// An amount, a flag, an index or a time stamp.
    std::int64_t Quantity = 0;
    std::int64_t TimeStamp = 0;
    std::optional<Bytes> ExtraData;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.ItemType, self.ID, self.Quantity, self.TimeStamp, self.ExtraData);
    }
};

/// All that the player holds: currencies, balls, game items, and Log items (named counters, flags and time stamps).
/// Changes are not reported; UserData has operations that are.
struct PackedUserUnifiedInventory {
    OrderedMap<UnifiedInventoryItemType, std::vector<PackedUnifiedInventoryItem>> UnifiedInventoryDict;

    /// The first entry of a kind with this ID, or null.
    const PackedUnifiedInventoryItem* Find(UnifiedInventoryItemType kind, std::string_view id) const;
    /// The first entry of a kind with this ID, appended with the given quantity when there is none.
    PackedUnifiedInventoryItem& FindOrAdd(UnifiedInventoryItemType kind, std::string_view id,
                                          std::int64_t quantity = 0);

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.UnifiedInventoryDict); }
};

}  // namespace orvalin::data
