#pragma once

#include <map>
#include <string>

#include "engine/core/Ticks.hpp"

namespace orvalin::data {

/// What the store knows of one subscription.
struct SubscriptionInfo {
    bool IsSubscribed = false;
    bool IsExpired = false;
    Ticks RemainingTicks = 0;
};

/// By product ID.
using SubscriptionReport = std::map<std::string, SubscriptionInfo>;

}  // namespace orvalin::data
