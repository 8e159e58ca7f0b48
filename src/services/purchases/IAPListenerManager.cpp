#include "services/purchases/IAPListenerManager.hpp"

#include <algorithm>

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/Callback.hpp"
#include "services/Providers.hpp"
#include "services/ServiceHost.hpp"
#include "services/purchases/GrantedOrders.hpp"
#include "services/purchases/PurchaseRecords.hpp"

namespace orvalin::services {
namespace {

using data::PaymentData;
using data::UserData;

struct SubscriptionCallback {
    std::function<void(const data::SubscriptionReport&)> Call;
};

/// A product that is bought once, and remembered by a Log item.
struct OneTimeProduct {
    std::string_view ID;
    std::string_view LogItem;
    void (ServiceHost::*RefreshMenu)();
};

constexpr OneTimeProduct kOneTimeProducts[] = {
    {"SHOP09", Constant::InventoryItemLogID_RemoveADS, &ServiceHost::ForceSetupFromRemoveADItem},
    {"SHOP10", Constant::InventoryItemLogID_HaveStarterKit, &ServiceHost::RefreshShowHideStarterKit},
};

const OneTimeProduct* FindOneTimeProduct(const std::string& productID) {
    const auto* found = std::find_if(std::begin(kOneTimeProducts), std::end(kOneTimeProducts),
                                     [&](const OneTimeProduct& candidate) { return candidate.ID == productID; });
    return found == std::end(kOneTimeProducts) ? nullptr : found;
}

bool IsOwned(const OneTimeProduct& product) {
    return UserData::Instance().LogValue(product.LogItem) == 1;
}

void SetOwned(const OneTimeProduct& product) {
    UserData::Instance().SetLogValue(product.LogItem, 1);
    IAPListenerManager::InvokeOnSceneReady([&product] { (ServiceHost::Instance().*product.RefreshMenu)(); });
}

bool IsUndelivered(const std::string& transactionID) {
    const auto isItsRecord = [&](const PaymentData& record) { return record.market_orderno == transactionID; };
    return std::any_of(UndeliveredPayments().begin(), UndeliveredPayments().end(), isItsRecord);
}

bool IsInTheSaves(const std::string& transactionID) {
    return !transactionID.empty() && (GrantedOrders::IsMarked(transactionID) || IsUndelivered(transactionID));
}

/// Until then the store keeps the order, and would hand it over again after a crash.
void CompleteWhenSaved(const std::string& transactionID) {
    UserData::Instance().WhenSaved([transactionID] {
        if (Providers::Instance().TheStore->Complete(transactionID)) GrantedOrders::Unmark(transactionID);
    });
}

}  // namespace

IAPListenerManager& IAPListenerManager::Instance() {
    return SceneSingleton<IAPListenerManager>("IAPListenerManager");
}

bool IAPListenerManager::IsInstanceNull() {
    return !Registered<IAPListenerManager>();
}

std::function<void(const data::SubscriptionReport&)>& IAPListenerManager::OnSubscriptionUpdated() {
    return Singleton<SubscriptionCallback>().Call;
}

void IAPListenerManager::InvokeOnSceneReady(std::function<void()> action) {
    if (ServiceHost::Instance().IsSceneReady()) return action();
    CallNextFrame([action = std::move(action)] {
        if (ServiceHost::Instance().IsSceneReady()) action();
    });
}

std::optional<PaymentData> IAPListenerManager::TakeUndeliveredPayment() {
    if (UndeliveredPayments().empty()) return std::nullopt;
    PaymentData record = std::move(UndeliveredPayments().front());
    UndeliveredPayments().pop_front();
    UserData::Instance().DirtyLocalOnlyData();
    // A save restored since the order lacks its flag, for want of which the next start would deliver it again.
    const OneTimeProduct* oneTime = FindOneTimeProduct(record.product_dataid);
    if (oneTime && !IsOwned(*oneTime)) SetOwned(*oneTime);
    GrantedOrders::Mark(record.market_orderno);
    CompleteWhenSaved(record.market_orderno);
    return record;
}

void IAPListenerManager::Created() {
    // The last run may have ended between writing the goods and writing the queue without their record.
    const auto isGranted = [](const PaymentData& record) { return GrantedOrders::IsMarked(record.market_orderno); };
    if (std::erase_if(UndeliveredPayments(), isGranted) > 0) UserData::Instance().DirtyLocalOnlyData();
    Providers::Instance().TheStore->Connect(*this);
}

void IAPListenerManager::OnStoreConnected(const std::vector<Order>& heldOrders) {
    for (const Order& order : heldOrders) Receive(order, false);
    for (const std::string& transactionID : GrantedOrders::All()) CompleteWhenSaved(transactionID);
    NotifySubscriptionUpdated();
}

void IAPListenerManager::OnOrderPaid(const Order& order) {
    Receive(order, true);
}

void IAPListenerManager::OnPurchaseEnded() {
    ServiceHost::Instance().SetPreventEmpty(false);
}

void IAPListenerManager::OnSubscriptionsChanged(const data::SubscriptionReport& subscriptions) {
    for (const auto& [productID, info] : subscriptions) SubscriptionDict[productID] = info;
    NotifySubscriptionUpdated();
}

void IAPListenerManager::Receive(const Order& order, bool isNewPurchase) {
    // An order whose handling fails is not completed, so that it comes back at the next start. Nor is one whose record
    // waits in the local-only save: that file may be lost or damaged, and the goods are safe only once the user save
    // holds them, when taking the record completes the order.
    Log::Guard([&] {
        HandleOrder(order, isNewPurchase);
        if (order.Info && order.Product && order.IsUnfinished && !IsUndelivered(order.Info->TransactionID))
            CompleteWhenSaved(order.Info->TransactionID);
    });
}

bool IAPListenerManager::HandleOrder(const Order& order, bool isNewPurchase) {
    if (!order.Info) return false;
    if (!order.Product) {
        Log::Error("[IAPListenerManager].HandleOrder: Product is null");
        return false;
    }
    const StoreProduct& product = *order.Product;
    if (isNewPurchase) SendPurchaseEvent(product);

    if (product.Kind == ProductKind::Subscription) {
        HandleSubscription(*order.Info, product);
        // A running plan comes back at every start, and a popup that is open by then must not pay for it again.
        if (order.IsUnfinished) DoHandlePayment(*order.Info, product);
        return true;
    }
    if (product.Kind == ProductKind::NonConsumable) {
        HandleNonConsumable(*order.Info, product, /*wasInterrupted=*/order.IsUnfinished && !isNewPurchase);
    } else {
        HandleConsumable(*order.Info, product);
    }
    return false;
}

void IAPListenerManager::NotifySubscriptionUpdated() {
    Notify(OnSubscriptionUpdated(), SubscriptionDict);
}

void IAPListenerManager::HandleSubscription(const OrderInfo& info, const StoreProduct& product) {
    if (info.PurchasedProducts.empty()) {
        Log::Warning("[IAPListenerManager].HandleSubscription: PurchasedProductInfo가 비어 있습니다. = {}", product.ID);
    } else if (const auto& subscription = info.PurchasedProducts.front().Subscription) {
        SubscriptionDict[product.ID] = *subscription;
    } else {
        Log::Warning("[IAPListenerManager].HandleSubscription: SubscriptionInfo 파싱 실패 = {}", product.ID);
    }
    if (!SubscriptionDict.empty()) NotifySubscriptionUpdated();
}

void IAPListenerManager::HandleNonConsumable(const OrderInfo& info, const StoreProduct& product, bool wasInterrupted) {
    const OneTimeProduct* known = FindOneTimeProduct(product.ID);
    if (!known) {
        Log::Warning("[IAPListenerManager].HandleNonConsumable: 처리되지 않은 비소모품 = {}", product.ID);
        return;
    }
    // A crash between the writes of the two saves leaves the flag set and the record unqueued.
    if (IsOwned(*known) && !wasInterrupted) return;

    SetOwned(*known);
    DoHandlePayment(info, product);
}

void IAPListenerManager::DoHandlePayment(const OrderInfo& info, const StoreProduct& product) {
    if (IsInTheSaves(info.TransactionID)) return;

    PaymentData record = BuildPaymentData(info, product);
    bool isGranted = false;
    try {
        // A copy, since a popup that closes clears the field.
        if (const auto offer = OnPurchaseSuccess) isGranted = offer(record);
    } catch (const std::exception& failure) {
        Log::Error("[IAPListenerManager].DoHandlePayment= {}", failure.what());
    }
    if (isGranted) return GrantedOrders::Mark(info.TransactionID);
    if (product.Kind == ProductKind::Subscription) return;

    UndeliveredPayments().push_back(std::move(record));
    UserData::Instance().DirtyLocalOnlyData();
}

}  // namespace orvalin::services
