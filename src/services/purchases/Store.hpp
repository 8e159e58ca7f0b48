#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/SubscriptionInfo.hpp"

namespace orvalin::services {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    /// The ID in the market table.
    std::string ID;
    std::string StoreSpecificID;
    ProductKind Kind = ProductKind::Consumable;
    /// A decimal amount such as "4.99".
    std::string Price;
    std::string LocalizedPrice;
    std::string CurrencyCode;
};

struct PurchasedProductInfo {
    std::optional<data::SubscriptionInfo> Subscription;
};

struct OrderInfo {
    std::string TransactionID;
    std::string Receipt;
    std::vector<PurchasedProductInfo> PurchasedProducts;
};

/// Something that the player has paid for.
struct Order {
    std::optional<OrderInfo> Info;
    std::optional<StoreProduct> Product;
    /// The store hands it over at every start until it has been completed.
    bool IsUnfinished = true;
};

/// Hears from the store, on the main thread and never from inside a call to it.
class StoreListener {
public:
    /// Once, with the one-time products, running subscriptions and unfinished orders that the store holds.
    virtual void OnStoreConnected(const std::vector<Order>& heldOrders) = 0;
    /// A new order. That of a deferred purchase comes long after its `OnPurchaseEnded`.
    virtual void OnOrderPaid(const Order& order) = 0;
    /// Once for every `Store::Purchase`, when it has been paid, has failed or has been deferred.
    virtual void OnPurchaseEnded() = 0;
    virtual void OnSubscriptionsChanged(const data::SubscriptionReport& subscriptions) = 0;

protected:
    ~StoreListener() = default;
};

/// The store purchase service. Products are named by their IDs in the market table.
class Store {
public:
    virtual ~Store() = default;

    /// The listener must last as long as frames are run.
    virtual void Connect(StoreListener& listener) = 0;
    virtual bool IsReady() const = 0;
    /// Empty for a product that it does not sell.
    virtual std::string LocalizedPrice(const std::string& productID) const = 0;
    virtual void Purchase(const std::string& productID) = 0;
    /// Confirms that the order's goods are safe with the game. False only if the store may hand it over again.
    virtual bool Complete(const std::string& transactionID) = 0;
};

}  // namespace orvalin::services
