/*
 * Answers price queries and starts purchases through the store provider, and falls back to the
 * market table for a price while the store is not ready.
 */
#include "services/purchases/Checkout.hpp"

#include <fmt/core.h>

#include "data/tables/DataManager.hpp"
#include "services/Providers.hpp"
#include "services/ServiceHost.hpp"
#include "services/purchases/Store.hpp"

namespace orvalin::services::Checkout {

bool IsStoreReady() {
    return Providers::Instance().TheStore->IsReady();
}

std::string PriceText(const std::string& productID, std::string_view fallbackPrefix) {
    if (IsStoreReady()) return Providers::Instance().TheStore->LocalizedPrice(productID);
    const data::MarketData& row = data::DataManager::Instance().RawMarketDataCollection.At(productID);
    return fmt::format("{}{}", fallbackPrefix, row.CostQuantity);
}

void StartPurchase(const std::string& productID) {
    // Leaves before the block is raised: without a Purchase no OnPurchaseEnded would come to lower
    // it.
    if (!IsStoreReady()) return;
    ServiceHost::Instance().SetPreventEmpty(true);
    Providers::Instance().TheStore->Purchase(productID);
}

}  // namespace orvalin::services::Checkout
