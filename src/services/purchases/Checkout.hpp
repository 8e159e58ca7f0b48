#pragma once

#include <string>
#include <string_view>

/// What a screen needs to sell a product of the market table.
namespace orvalin::services::Checkout {

bool IsStoreReady();

/// The store's own price, or while it has none the table's price behind `fallbackPrefix`.
std::string PriceText(const std::string& productID, std::string_view fallbackPrefix = "$");

/// Raises the input block and starts a purchase, if the store is ready. The block falls when the purchase has ended.
void StartPurchase(const std::string& productID);

}  // namespace orvalin::services::Checkout
