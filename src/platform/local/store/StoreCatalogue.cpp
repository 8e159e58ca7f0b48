/*
 * Answers from the market table whether and how a product is sold, and from a list of subscription
 * IDs kept here how long it runs.
 */
#include "platform/local/store/StoreCatalogue.hpp"

#include <fmt/core.h>

#include "data/tables/DataManager.hpp"

namespace orvalin::platform::StoreCatalogue {
namespace {

using services::ProductKind;

constexpr std::string_view kStarterKit = "SHOP10";
// A market row of type Sub needs an entry here too: LocalStore knows a subscription by a period
// above zero, and without one it would keep the order with no expiry.
constexpr std::pair<std::string_view, int> kSubscriptionDays[] = {{"SHOP11", 30}, {"SHOP12", 90}, {"SHOP13", 365}};

ProductKind KindOf(const data::MarketData& row) {
    if (row.RewardType == data::ShopType::Sub) return ProductKind::Subscription;
    const bool isBoughtOnce = row.RewardType == data::ShopType::NOAD || row.ID == kStarterKit;
    return isBoughtOnce ? ProductKind::NonConsumable : ProductKind::Consumable;
}

}  // namespace

std::optional<services::StoreProduct> Find(const std::string& productID) {
    const data::MarketData* row = data::DataManager::Instance().RawMarketDataCollection.Find(productID);
    // A product priced in anything but cash counts as not sold, just like an unknown ID.
    if (!row || row->CostType != data::ShopType::Cash) return std::nullopt;
    // Two decimals, so a quantity of 5 becomes "5.00" and is shown as "$5.00".
    const std::string price = fmt::format("{:.2f}", row->CostQuantity);
    return services::StoreProduct{.ID = row->ID,
                                  .StoreSpecificID = row->GoogleKey,
                                  .Kind = KindOf(*row),
                                  .Price = price,
                                  .LocalizedPrice = '$' + price,
                                  .CurrencyCode = "USD"};
}

Ticks PeriodOf(const std::string& productID) {
    for (const auto& [id, days] : kSubscriptionDays) {
        if (id == productID) return days * kTicksPerDay;
    }
    return 0;
}

}  // namespace orvalin::platform::StoreCatalogue
