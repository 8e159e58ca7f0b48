#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "services/Providers.hpp"
#include "services/RecordedEvents.hpp"
#include "services/purchases/Checkout.hpp"
#include "services/purchases/GrantedOrders.hpp"
#include "services/purchases/IAPListenerManager.hpp"
#include "support/ServicesTest.hpp"

namespace orvalin::services {
namespace {

using enum ProductKind;
using data::PaymentData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// Keeps every order that it is not told to complete, across runs.
struct ScriptedStore final : Store {
    StoreListener* Listener = nullptr;
    std::vector<Order> Unfinished;
    bool IsOpen = true;
    bool TakesCompletions = true;

    void Connect(StoreListener& listener) override { Listener = &listener; }
    bool IsReady() const override { return IsOpen; }
    std::string LocalizedPrice(const std::string&) const override { return "4,99 €"; }
    void Purchase(const std::string&) override {}
    bool Complete(const std::string& transactionID) override {
        if (!TakesCompletions) return false;
        std::erase_if(Unfinished, [&](const Order& order) { return order.Info->TransactionID == transactionID; });
        return true;
    }
};

Order OrderOf(std::string productID, ProductKind kind, std::string transactionID = "T1") {
    return {OrderInfo{std::move(transactionID), "receipt"},
            StoreProduct{std::move(productID), "store.id", kind, "4.90", "4,90 €", "EUR"}};
}

class IAPListenerManagerTest : public ServicesTest {
protected:
    static constexpr int kGrant = 1000;

    IAPListenerManagerTest() { Launch(); }

    void Launch() {
        FailWritesTo("");
        Boot();
        Providers::Instance() = {.TheAttribution = Events, .TheStore = Shop};
        IAPListenerManager::OnSubscriptionUpdated() = [](const auto& report) { User().OnSubscriptionUpdated(report); };
        Manager();
        Shop->Listener->OnStoreConnected(std::vector(Shop->Unfinished));
        Frames(2);
    }

    static IAPListenerManager& Manager() { return IAPListenerManager::Instance(); }

    static void OpenPopup() {
        Manager().OnPurchaseSuccess = [](const PaymentData&) {
            Manager().OnPurchaseSuccess = nullptr;
            User().AddGold(kGrant);
            return true;
        };
    }

    static void GrantUndelivered() {
        while (IAPListenerManager::TakeUndeliveredPayment()) User().AddGold(kGrant);
    }

    void Pay(const Order& order) {
        Shop->Unfinished.push_back(order);
        Shop->Listener->OnOrderPaid(order);
    }

    std::shared_ptr<RecordedEvents> Events = std::make_shared<RecordedEvents>();
    std::shared_ptr<ScriptedStore> Shop = std::make_shared<ScriptedStore>();
};

TEST_F(IAPListenerManagerTest, QueuesARecordThatNoPopupTakesAndCompletesItOnceItIsGrantedAndSaved) {
    Pay(OrderOf("SHOP02", Consumable));
    const StringTable event{{"af_revenue", "4.90"},
                            {"af_content_type", "orvalin.gold_small"},
                            {"af_content_id", "SHOP02"},
                            {"af_currency", "EUR"}};
    EXPECT_THAT(Events->Attributed, ElementsAre(Pair("af_purchase", event)));
    const std::string player = User().Personal().MUID();
    ASSERT_THAT(Undelivered(), SizeIs(1));
    const PaymentData& record = Undelivered().front();
    EXPECT_THAT((std::vector<std::string>{record.user_uid, record.service_userid, record.version, record.platform,
                                          record.market_div, record.market_payno, record.market_orderno,
                                          record.product_uid, record.market_productid, record.product_dataid,
                                          record.price, record.currency, record.pay_data, record.os}),
                ElementsAre(player, player, "1.0.0_A", "G", "AOS", "T1", "T1", "store.id", "store.id", "SHOP02", "4.9",
                            "EUR", "receipt", "Virtual"));
    EXPECT_EQ(record.boostBonusInt, 20);

    // The local-only save is no place to keep the only record of a paid order.
    RunFor(2);
    EXPECT_THAT(Shop->Unfinished, SizeIs(1));

    GrantUndelivered();
    FailWritesTo("/upd");
    RunFor(3);
    TakeErrors();
    EXPECT_THAT(Shop->Unfinished, SizeIs(1));
    FailWritesTo("");
    RunFor(2);
    EXPECT_THAT(Shop->Unfinished, IsEmpty());
}

TEST_F(IAPListenerManagerTest, AQueuedPurchaseSurvivesALostOrDamagedLocalOnlySave) {
    const std::string path = NextEnvironment.DataFolder + "/lod";
    const std::int64_t gold = User().Gold();
    Pay(OrderOf("SHOP02", Consumable));
    RunFor(2);
    for (const bool isCut : {true, false}) {
        const std::string saved = TextOf(path);
        if (isCut) {
            Outside.TheFiles.Write(path, AsBytes(std::string_view(saved).substr(0, saved.size() - 20)));
        } else {
            Outside.TheFiles.Remove(path);
        }
        Launch();
        TakeErrors();
        EXPECT_THAT(Undelivered(), SizeIs(1)) << isCut;
    }
    GrantUndelivered();
    RunFor(2);
    Launch();
    GrantUndelivered();
    EXPECT_EQ(User().Gold(), gold + kGrant);
    EXPECT_THAT(Shop->Unfinished, IsEmpty());
}

TEST_F(IAPListenerManagerTest, GrantsAnOrderExactlyOnceWhereverTheGameIsKilled) {
    enum class Taker { Popup, Queue, QueueThenPopup };
    int transaction = 0;
    for (const auto& [productID, kind] : {std::pair("SHOP02", Consumable), std::pair("SHOP10", NonConsumable)}) {
        for (const Taker taker : {Taker::Popup, Taker::Queue, Taker::QueueThenPopup}) {
            for (const std::string lostWrites : {"d", "/upd", "/lod", ""}) {
                SCOPED_TRACE(fmt::format("{}, taker {}, lost '{}'", productID, static_cast<int>(taker), lostWrites));
                User().SetLogValue(Constant::InventoryItemLogID_HaveStarterKit, 0);
                Frames(1);
                const std::int64_t gold = User().Gold();

                Shop->TakesCompletions = false;
                if (taker == Taker::Popup) OpenPopup();
                Pay(OrderOf(productID, kind, std::to_string(++transaction)));
                if (taker == Taker::QueueThenPopup) {
                    Frames(1);
                    GrantUndelivered();
                }
                FailWritesTo(lostWrites);
                Frames(1);
                TakeErrors();

                Shop->TakesCompletions = true;
                Launch();
                GrantUndelivered();
                Frames(2);
                Launch();
                EXPECT_EQ(User().Gold(), gold + kGrant);
                EXPECT_EQ(User().LogValue(Constant::InventoryItemLogID_HaveStarterKit), kind == NonConsumable);
                EXPECT_THAT(Undelivered(), IsEmpty());
                EXPECT_THAT(Shop->Unfinished, IsEmpty());
                EXPECT_THAT(GrantedOrders::All(), IsEmpty());
            }
        }
    }
}

TEST_F(IAPListenerManagerTest, KeepsTheRecordWhenThePopupFails) {
    Manager().OnPurchaseSuccess = [](const PaymentData&) -> bool { throw std::runtime_error("broken"); };
    Pay(OrderOf("SHOP06", Consumable));
    EXPECT_THAT(TakeErrors(), ElementsAre("[IAPListenerManager].DoHandlePayment= broken"));
    EXPECT_THAT(Undelivered(), SizeIs(1));
    EXPECT_THAT(Events->Attributed, IsEmpty());
}

TEST_F(IAPListenerManagerTest, AOneTimeProductIsHandledOnce) {
    Host = {};
    Pay(OrderOf("SHOP09", NonConsumable));
    Pay(OrderOf("SHOP09", NonConsumable, "T2"));
    Order owned = OrderOf("SHOP09", NonConsumable, "T3");
    owned.IsUnfinished = false;
    Manager().HandleOrder(owned, false);
    Pay(OrderOf("SHOP06", NonConsumable, "T4"));

    EXPECT_TRUE(User().IsRemoveAD());
    EXPECT_EQ(Host.RemoveAdsRefreshes, 1);
    EXPECT_THAT(Undelivered(), SizeIs(1));
    EXPECT_THAT(LogLines, Contains(HasSubstr("처리되지 않은 비소모품 = SHOP06")));
}

TEST_F(IAPListenerManagerTest, TheMenuRefreshWaitsOneFrameForTheScene) {
    Host = {.IsSceneReady = false};
    Pay(OrderOf("SHOP09", NonConsumable));
    Frames(1);
    Pay(OrderOf("SHOP10", NonConsumable, "T2"));
    Host.IsSceneReady = true;
    Frames(2);
    EXPECT_EQ(Host.RemoveAdsRefreshes, 0);
    EXPECT_EQ(Host.StarterKitRefreshes, 1);
}

TEST_F(IAPListenerManagerTest, ASubscriptionSetsTheExpiryAndIsNeverQueued) {
    Order order = OrderOf("SHOP11", Subscription);
    EXPECT_TRUE(Manager().HandleOrder(order, false));
    order.Info->PurchasedProducts.emplace_back();
    Manager().HandleOrder(order, false);
    EXPECT_THAT(LogLines, Contains(HasSubstr("비어 있습니다. = SHOP11")));
    EXPECT_THAT(LogLines, Contains(HasSubstr("파싱 실패 = SHOP11")));
    EXPECT_THAT(Events->Attributed, IsEmpty());
    EXPECT_FALSE(User().IsRemoveAD());

    order.Info->PurchasedProducts.front().Subscription = {.IsSubscribed = true, .RemainingTicks = kTicksPerDay};
    Pay(order);
    EXPECT_EQ(User().LogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp),
              Outside.TheClock.Now() + kTicksPerDay);
    EXPECT_THAT(Events->Attributed, ElementsAre(Pair("af_subscribe", testing::_)));
    EXPECT_THAT(Undelivered(), IsEmpty());

    Frames(1);
    Launch();
    EXPECT_FALSE(User().IsRemoveAD()) << "the store no longer holds it";
}

TEST_F(IAPListenerManagerTest, AnOrderWithoutAProductStaysWithTheStore) {
    EXPECT_FALSE(Manager().HandleOrder({}, true));
    Pay({OrderInfo{"T1"}});
    Frames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("[IAPListenerManager].HandleOrder: Product is null"));
    EXPECT_THAT(Shop->Unfinished, SizeIs(1));
}

TEST_F(IAPListenerManagerTest, AStoreThatIsNotReadySellsNothingAndShowsTheTablePrice) {
    EXPECT_EQ(Checkout::PriceText("SHOP02"), "4,99 €");
    Shop->IsOpen = false;
    const auto tablePrice = [](const char* id) {
        return fmt::format("{}", data::DataManager::Instance().RawMarketDataCollection.At(id).CostQuantity);
    };
    EXPECT_EQ(Checkout::PriceText("SHOP02"), "$" + tablePrice("SHOP02"));
    EXPECT_EQ(Checkout::PriceText("SHOP06", ""), tablePrice("SHOP06"));
    Checkout::StartPurchase("SHOP02");
    EXPECT_EQ(Host.InputBlocks, 0);
}

}  // namespace
}  // namespace orvalin::services
