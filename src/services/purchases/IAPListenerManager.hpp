#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/save/PaymentData.hpp"
#include "engine/scene/Component.hpp"
#include "services/purchases/Store.hpp"

namespace orvalin::services {

/// Turns the store's orders into game state, and completes each with the store once a save holds it.
class IAPListenerManager final : public Component, private StoreListener {
public:
    /// The first use connects to the store.
    static IAPListenerManager& Instance();
    static bool IsInstanceNull();

    static std::function<void(const data::SubscriptionReport&)>& OnSubscriptionUpdated();

    /// Runs the action now if the main scene is ready, else in the next frame if it is then, else never.
    static void InvokeOnSceneReady(std::function<void()> action);

    /// Takes the oldest record off the undelivered-purchase queue; nothing when that is empty. The caller grants it in
    /// the same frame, and a crash can then not grant it again.
    static std::optional<data::PaymentData> TakeUndeliveredPayment();

    /// The subscriptions seen in this run.
    data::SubscriptionReport SubscriptionDict;

    /// Set by the purchase popup that is open; answers whether it has granted the record. A deferred purchase may bring
    /// it a product that it does not offer. Records that nobody takes are queued in the local-only save.
    std::function<bool(const data::PaymentData&)> OnPurchaseSuccess;

    /// Answers whether the order was for a subscription.
    bool HandleOrder(const Order& order, bool isNewPurchase);
    void HandleConsumable(const OrderInfo& info, const StoreProduct& product) { DoHandlePayment(info, product); }
    void NotifySubscriptionUpdated();

private:
    void Created() override;

    void OnStoreConnected(const std::vector<Order>& heldOrders) override;
    void OnOrderPaid(const Order& order) override;
    void OnPurchaseEnded() override;
    void OnSubscriptionsChanged(const data::SubscriptionReport& subscriptions) override;

    void Receive(const Order& order, bool isNewPurchase);
    void HandleSubscription(const OrderInfo& info, const StoreProduct& product);
    void HandleNonConsumable(const OrderInfo& info, const StoreProduct& product, bool wasInterrupted);
    void DoHandlePayment(const OrderInfo& info, const StoreProduct& product);
};

}  // namespace orvalin::services
