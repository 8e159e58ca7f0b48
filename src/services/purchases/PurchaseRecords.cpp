/*
 * Turns a store order into the payment record that is offered to a popup or queued, gives access
 * to that queue, and reports new purchases to attribution. The queue lives inside the local-only
 * save, so a record in it can outlast the run.
 */
#include "services/purchases/PurchaseRecords.hpp"

#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ParseNumber.hpp"
#include "services/Market.hpp"
#include "services/Providers.hpp"
#include "services/analytics/Attribution.hpp"
#include "services/banners/BrivaneManager.hpp"

namespace orvalin::services {
namespace {

/// Without trailing zeros: "4.90" gives "4.9".
std::string ShortestForm(const std::string& decimal) {
    // Text that does not parse as a number gives "0".
    return fmt::format("{}", ParseNumber<double>(decimal).value_or(0));
}

}  // namespace

data::PaymentData BuildPaymentData(const OrderInfo& info, const StoreProduct& product) {
    const data::UserData& user = data::UserData::Instance();
    data::PaymentData record = data::PaymentData::Create();
    record.user_uid = record.service_userid = user.Personal().MUID();
    record.version = user.GetAppFullVersion();
    record.platform = "G";
    record.market_div = kMarketDivision;
    record.market_payno = record.market_orderno = info.TransactionID;
    record.product_uid = record.market_productid = product.StoreSpecificID;
    record.product_dataid = product.ID;
    record.price = ShortestForm(product.Price);
    record.currency = product.CurrencyCode;
    record.pay_data = info.Receipt;
    // Fixed in the record now, because a queued record may be taken in a later run, when the
    // percentage may have changed.
    record.boostBonusInt = BrivaneManager::Instance().GoldBonusPercent();
    return record;
}

// This is the save's own queue, not a copy: whoever changes it must also call DirtyLocalOnlyData,
// as IAPListenerManager does.
std::deque<data::PaymentData>& UndeliveredPayments() {
    return data::UserData::Instance().ThePackedLocalOnlyData.ThePackedMarketProductResultQueue.TheQueue;
}

void SendPurchaseEvent(const StoreProduct& product) {
    using data::ShopType;
    const data::MarketData* row = data::DataManager::Instance().RawMarketDataCollection.Find(product.ID);
    if (!row || (row->RewardType != ShopType::Sub && row->RewardType != ShopType::Gold)) return;
    // HandleOrder calls this before it deals with the goods, so an exception let out here would
    // keep them from being granted or queued.
    try {
        Providers::Instance().TheAttribution->SendEvent(
            row->RewardType == ShopType::Sub ? "af_subscribe" : "af_purchase", {{"af_revenue", product.Price},
                                                                                {"af_content_type", row->GoogleKey},
                                                                                {"af_content_id", product.ID},
                                                                                {"af_currency", product.CurrencyCode}});
    } catch (const std::exception& failure) {
        Log::Error("[IAPListenerManager].SendPurchaseEvent= {}", failure.what());
    }
}

}  // namespace orvalin::services
