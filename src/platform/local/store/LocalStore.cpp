/*
 * Sells products against a ledger file and tells a listener what becomes of the orders. Connecting
 * loads the ledger and sets the listener, which makes the store ready. Purchase asks through a
 * sheet, Pay writes an unfinished order and hands it over, and Complete marks it finished. Both
 * change a copy of the ledger, which Commit writes before it replaces the one in memory. A routine
 * meanwhile drops subscriptions whose time is up.
 */
#include "platform/local/store/LocalStore.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"
#include "platform/local/JsonFile.hpp"
#include "platform/local/LocalFaults.hpp"
#include "platform/local/ProviderHost.hpp"
#include "platform/local/store/StoreCatalogue.hpp"
#include "platform/local/store/StoreSheet.hpp"

namespace orvalin::platform {
namespace {

using services::Order;
using services::ProductKind;

constexpr float kExpiryCheckSeconds = 1;

std::string LedgerPath() {
    return Environment::Instance().DataFolder + "/store.json";
}

bool IsSubscription(const LedgerEntry& entry) {
    return StoreCatalogue::PeriodOf(entry.ProductID) > 0;
}

// The clamp keeps the rest between zero and one full period, even if the clock has been set back:
// with a period of 30 days, an expiry 35 days ahead leaves 30, and one already past leaves zero.
data::SubscriptionInfo SubscriptionOf(const LedgerEntry& entry) {
    const Ticks now = Clock::Instance().UtcNow();
    const Ticks remaining = std::clamp(entry.ExpiresAt, now, now + StoreCatalogue::PeriodOf(entry.ProductID)) - now;
    return {.IsSubscribed = remaining > 0, .IsExpired = remaining == 0, .RemainingTicks = remaining};
}

// An unfinished order is kept even when its time is up, so that the game can still complete it;
// after that it counts as lapsed.
bool HasLapsed(const LedgerEntry& entry) {
    return entry.IsFinished && IsSubscription(entry) && SubscriptionOf(entry).IsExpired;
}

/// Whether a finished order has nothing left to remember.
bool IsSpent(const LedgerEntry& entry) {
    const auto product = StoreCatalogue::Find(entry.ProductID);
    return entry.IsFinished && (!product || product->Kind == ProductKind::Consumable);
}

// The time left is worked out at each call, so a deferred order is handed over with what remains
// by then.
Order OrderOf(const LedgerEntry& entry) {
    services::PurchasedProductInfo purchased;
    if (IsSubscription(entry)) purchased.Subscription = SubscriptionOf(entry);
    return {
        .Info =
            services::OrderInfo{entry.TransactionID, "No money was charged for " + entry.TransactionID, {purchased}},
        .Product = StoreCatalogue::Find(entry.ProductID),
        .IsUnfinished = !entry.IsFinished};
}

}  // namespace

void LocalStore::Connect(services::StoreListener& listener) {
    CallNextFrame([this, &listener] { FinishConnecting(listener); });
}

void LocalStore::FinishConnecting(services::StoreListener& listener) {
    if (LocalFaults::Instance().StoreConnect) return;
    // Starting afresh would write over the orders in a damaged ledger, so the store stays closed instead.
    std::optional<StoreLedger> ledger = JsonFile::Require<StoreLedger>(LedgerPath());
    if (!ledger) {
        Log::Error("The store stays closed until {} is mended or removed", LedgerPath());
        return;
    }
    _ledger = *std::move(ledger);
    std::erase_if(_ledger.Orders, HasLapsed);
    _listener = &listener;

    // A list of its own, because the listener may complete orders while it is being told, which
    // replaces _ledger.
    std::vector<Order> held;
    for (const LedgerEntry& entry : _ledger.Orders) held.push_back(OrderOf(entry));
    ProviderHost::Instance().StartRoutine(etorWatchSubscriptions());
    listener.OnStoreConnected(held);
}

std::string LocalStore::LocalizedPrice(const std::string& productID) const {
    const auto product = StoreCatalogue::Find(productID);
    return product ? product->LocalizedPrice : std::string();
}

void LocalStore::Purchase(const std::string& productID) {
    const auto product = StoreCatalogue::Find(productID);
    if (!product) return Refuse(fmt::format("The local store does not sell {}", productID));
    const auto isOnItsWay = [&](const LedgerEntry& entry) { return entry.ProductID == productID && !entry.IsFinished; };
    // A consumable may be ordered again while an earlier order is open; anything else may not. A
    // finished order doesn't stand in the way, and Pay replaces it.
    if (product->Kind != ProductKind::Consumable &&
        std::any_of(_ledger.Orders.begin(), _ledger.Orders.end(), isOnItsWay)) {
        return Refuse(fmt::format("{} has been ordered already", productID));
    }
    // After Buy, the listener hears OnOrderPaid before OnPurchaseEnded; after Later, the purchase
    // ends first and the payment follows. Cancelling or a failed Pay brings OnPurchaseEnded alone.
    OpenStoreSheet(*product, [this, productID](StoreChoice choice) {
        if (choice != StoreChoice::Cancel) Pay(productID, choice == StoreChoice::Later);
        _listener->OnPurchaseEnded();
    });
}

void LocalStore::Refuse(const std::string& reason) {
    Log::Warning("{}", reason);
    CallNextFrame([this] { _listener->OnPurchaseEnded(); });
}

void LocalStore::Pay(const std::string& productID, bool isDeferred) {
    const Ticks now = Clock::Instance().UtcNow();
    const Ticks period = StoreCatalogue::PeriodOf(productID);
    StoreLedger ledger = _ledger;
    // The time keeps the IDs apart even after the ledger has been lost.
    const LedgerEntry entry{.TransactionID = fmt::format("local-{}-{}", now / kTicksPerSecond, ++ledger.OrderCount),
                            .ProductID = productID,
                            .ExpiresAt = period > 0 ? now + period : 0};
    std::erase_if(ledger.Orders, [&](const LedgerEntry& old) { return old.IsFinished && old.ProductID == productID; });
    ledger.Orders.push_back(entry);
    if (LocalFaults::Instance().Purchase || !Commit(std::move(ledger))) {
        Log::Warning("The purchase of {} failed", productID);
        return;
    }

    const auto handOver = [this, entry] { _listener->OnOrderPaid(OrderOf(entry)); };
    // The order is on disk by now: if the game closes during the deferral, the next connection
    // reports it as unfinished.
    if (isDeferred) {
        DelayedCall(kDeferralSeconds, handOver).Unscaled();
    } else {
        handOver();
    }
}

bool LocalStore::Complete(const std::string& transactionID) {
    if (!IsReady()) return false;
    StoreLedger ledger = _ledger;
    const auto open = std::find_if(ledger.Orders.begin(), ledger.Orders.end(), [&](const LedgerEntry& entry) {
        return entry.TransactionID == transactionID && !entry.IsFinished;
    });
    // An order that is unknown or already finished counts as done, so a repeated call gives true
    // as well. A finished consumable has left the ledger by then.
    if (open == ledger.Orders.end()) return true;
    open->IsFinished = true;
    std::erase_if(ledger.Orders, IsSpent);
    return Commit(std::move(ledger));
}

Routine LocalStore::etorWatchSubscriptions() {
    while (true) {
        co_await RealSeconds(kExpiryCheckSeconds);
        if (std::none_of(_ledger.Orders.begin(), _ledger.Orders.end(), HasLapsed)) continue;

        // The running ones are reported too, since the time that they have left is counted from the report.
        data::SubscriptionReport report;
        for (const LedgerEntry& entry : _ledger.Orders) {
            if (IsSubscription(entry)) report[entry.ProductID] = SubscriptionOf(entry);
        }
        // Erased after the report is built, so that it still tells of the lapsed ones. The file
        // keeps them until the next commit; if it is read before that, FinishConnecting drops them
        // again.
        std::erase_if(_ledger.Orders, HasLapsed);
        _listener->OnSubscriptionsChanged(report);
    }
}

bool LocalStore::Commit(StoreLedger ledger) {
    // A write whose very last step fails has replaced the file all the same, and the next start will act on it.
    if (!JsonFile::Save(LedgerPath(), ledger) && !JsonFile::Holds(LedgerPath(), ledger)) return false;
    _ledger = std::move(ledger);
    return true;
}

}  // namespace orvalin::platform
