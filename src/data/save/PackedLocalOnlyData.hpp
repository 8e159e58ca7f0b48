#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"
#include "data/constant/Save.hpp"
#include "data/save/PaymentData.hpp"

namespace orvalin::data {

/// A request that waits to be sent to the game server.
struct PackedWebAPIRequestQueueItem {
    NullableString URL;
    NullableString Method;
    NullableString BodyJsonString;
    /// Receives the reply's text. Not stored, so a request from an earlier run has none.
    std::function<void(const std::string&)> OnCompleteAction;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.URL, self.Method, self.BodyJsonString); }
};

struct PackedWebAPIRequestQueue {
    std::deque<PackedWebAPIRequestQueueItem> TheQueue;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.TheQueue); }
};

/// Purchases that were paid for and not yet granted.
struct PackedMarketProductResultQueue {
    std::deque<PaymentData> TheQueue;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.TheQueue); }
};

/// The save that never leaves the device. Whoever changes a queue calls UserData::DirtyLocalOnlyData.
struct PackedLocalOnlyData {
    std::int64_t DataVersion = Constant::SaveDataVersion;
    PackedWebAPIRequestQueue TheWebAPIRequestQueue;
    PackedMarketProductResultQueue ThePackedMarketProductResultQueue;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"DataVersion", self.DataVersion},
                        Named{"TheWebAPIRequestQueue", self.TheWebAPIRequestQueue},
                        Named{"ThePackedMarketProductResultQueue", self.ThePackedMarketProductResultQueue});
    }
};

}  // namespace orvalin::data
