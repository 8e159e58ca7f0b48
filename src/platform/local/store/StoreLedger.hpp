#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"
#include "engine/core/Ticks.hpp"

namespace orvalin::platform {

struct LedgerEntry {
    std::string TransactionID;
    std::string ProductID;
    /// Whether the game has completed the order.
    bool IsFinished = false;
    /// For a subscription, in UTC.
    Ticks ExpiresAt = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"transaction", self.TransactionID}, Named{"product", self.ProductID},
                        Named{"finished", self.IsFinished}, Named{"expires", self.ExpiresAt});
    }
};

/// What the local store remembers: one-time products, subscriptions and unfinished orders, the oldest first.
struct StoreLedger {
    unsigned OrderCount = 0;
    std::vector<LedgerEntry> Orders;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(data::Named{"order_count", self.OrderCount}, data::Named{"orders", self.Orders});
    }
};

}  // namespace orvalin::platform
