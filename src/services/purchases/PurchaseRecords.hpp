#pragma once

#include <deque>

#include "data/save/PaymentData.hpp"
#include "services/purchases/Store.hpp"

namespace orvalin::services {

/// The record of an order, with the player and the gold bonus as they are now.
data::PaymentData BuildPaymentData(const OrderInfo& info, const StoreProduct& product);

/// The records that no popup has taken, oldest first. They are part of the local-only save.
std::deque<data::PaymentData>& UndeliveredPayments();

/// Tells the attribution SDK of a new purchase of gold or of a subscription. A failure is only logged.
void SendPurchaseEvent(const StoreProduct& product);

}  // namespace orvalin::services
