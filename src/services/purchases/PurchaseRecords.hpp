#pragma once

#include "data/save/PaymentData.hpp"
#include "services/purchases/Store.hpp"

namespace orvalin::services {

/// The record of an order, with the player and the gold bonus as they are now.
data::PaymentData BuildPaymentData(const OrderInfo& info, const StoreProduct& product);

/// Tells the attribution SDK of a new purchase of gold or of a subscription. A failure is only logged.
void SendPurchaseEvent(const StoreProduct& product);

}  // namespace orvalin::services
