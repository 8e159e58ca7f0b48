#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace orvalin::data {

/// What the store knows of one subscription.
struct SubscriptionInfo {
    bool IsSubscribed = false;
    bool IsExpired = false;
    std::int64_t RemainingTicks = 0;
};

/// By product ID.
using SubscriptionReport = std::map<std::string, SubscriptionInfo>;

}  // namespace orvalin::data
