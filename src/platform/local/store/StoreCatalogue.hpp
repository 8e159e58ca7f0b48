#pragma once

#include <optional>
#include <string>

#include "engine/core/Ticks.hpp"
#include "services/purchases/Store.hpp"

/// The local store sells what the market table prices in cash, at that price in dollars.
namespace orvalin::platform::StoreCatalogue {

std::optional<services::StoreProduct> Find(const std::string& productID);

/// How long a subscription runs; it is not renewed. Zero for any other product.
Ticks PeriodOf(const std::string& productID);

}  // namespace orvalin::platform::StoreCatalogue
