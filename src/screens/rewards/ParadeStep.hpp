#pragma once

#include <string>

#include "data/tables/RewardBundle.hpp"

namespace orvalin::screens {

/// One gift of the parade.
struct ParadeStep {
    enum class Price { Free, Video, Money };

    /// What the step for money sells.
    static constexpr char kProductID[] = "SHOP14";

    /// `index` counts from 0.
    static ParadeStep At(int index);

    Price Costs;
    data::RewardBundle Contents;
    std::string CountEvent;
};

}  // namespace orvalin::screens
