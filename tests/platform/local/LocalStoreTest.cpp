/*
 * Buys products through Checkout, answers the local store's sheet and checks what
 * IAPListenerManager then hands over, in the same run and after a restart. Choose makes one
 * purchase and presses the named button; Delivered empties the queue; Launch stands for a restart.
 * The store's orders lie in store.json, apart from the user's save, so a test can lose or damage
 * one and see what the other brings back.
 */
#include "data/tables/DataManager.hpp"
#include "platform/local/LocalProvidersTest.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "services/purchases/Checkout.hpp"
#include "services/purchases/IAPListenerManager.hpp"

namespace orvalin::platform {
namespace {

using services::IAPListenerManager;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Checkout = services::Checkout;

class LocalStoreTest : public LocalProvidersTest {
protected:
    LocalStoreTest() { Launch(); }

    void Launch() {
        FailWritesTo("");
        BootLocally();
        // Set before the manager is asked for and the frames run, so that a subscription reported
        // at the start reaches the user.
        IAPListenerManager::OnSubscriptionUpdated() = [](const auto& report) { User().OnSubscriptionUpdated(report); };
        IAPListenerManager::Instance();
        Frames(3);
    }

    void Choose(const std::string& productID, std::string_view button) {
        Checkout::StartPurchase(productID);
        EXPECT_THAT(ShowingSheets(), ElementsAre("LocalStore"));
        // The block goes up with the sheet and must come down whatever the answer is: buy, cancel
        // or later.
        EXPECT_EQ(Host.InputBlocks, 1);
        Tap(button);
        EXPECT_EQ(Host.InputBlocks, 0);
    }

    /// Empties the undelivered-purchase queue.
    std::vector<std::string> Delivered() {
        std::vector<std::string> products;
        // Taking a record removes it, so a second call returns just what has arrived since.
        while (const auto record = IAPListenerManager::TakeUndeliveredPayment())
            products.push_back(record->product_dataid);
        Frames(2);
        return products;
    }
};

TEST_F(LocalStoreTest, SellsEveryCashProductOnce) {
    std::vector<std::string> expected;
    for (const data::MarketData& row : data::DataManager::Instance().RawMarketDataCollection.DataArray) {
        if (row.CostType != data::ShopType::Cash) continue;
        Choose(row.ID, "BuyBtn");
        // Subscriptions do not pass through this queue; they reach the user by the report that
        // Launch connects.
        if (row.RewardType != data::ShopType::Sub) expected.push_back(row.ID);
    }
    const float price = data::DataManager::Instance().RawMarketDataCollection.At("SHOP02").CostQuantity;
    EXPECT_EQ(Checkout::PriceText("SHOP02"), fmt::format("${:.2f}", price));
    EXPECT_EQ(Delivered(), expected);
    Launch();
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(LocalStoreTest, APurchaseThatDoesNotHappenLowersTheBlockAndBringsNothing) {
    Choose("SHOP02", "CancelBtn");
    Checkout::StartPurchase("SHOP02");
    PressBack();
    Checkout::StartPurchase("SHOP01");
    // Nothing answers SHOP01, yet its purchase must be over after two frames: the next Choose
    // expects one sheet and one block.
    Frames(2);
    Faults().Purchase = true;
    Choose("SHOP02", "BuyBtn");
    Faults().Purchase = false;
    // The store cannot write its order down, so the purchase must fail as a whole. The restart
    // below shows that no half of it was kept.
    FailWritesTo("store.json");
    Choose("SHOP02", "BuyBtn");

    EXPECT_THAT(Delivered(), IsEmpty());
    Launch();
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(LocalStoreTest, ADeferredOrderArrivesLaterOrAtTheNextStart) {
    Choose("SHOP02", "LaterBtn");
    EXPECT_THAT(Delivered(), IsEmpty());
    // The deferral must run on while game time stands still.
    Time::SetScale(0);
    RunFor(LocalStore::kDeferralSeconds);
    EXPECT_THAT(Delivered(), ElementsAre("SHOP02"));
    EXPECT_EQ(Host.InputBlocks, 0);

    Choose("SHOP03", "LaterBtn");
    // The restart comes before the deferral is over, so the order must have been kept and is
    // delivered at the start.
    Launch();
    EXPECT_THAT(Delivered(), ElementsAre("SHOP03"));
}

TEST_F(LocalStoreTest, AnOrderThatNoSaveHoldsComesBackAfterAKill) {
    // The store can still record the order, but the user's save cannot, so the restart has to
    // deliver it from the store's side.
    FailWritesTo("/lod");
    Choose("SHOP06", "BuyBtn");
    TakeErrors();
    Launch();
    EXPECT_THAT(Delivered(), ElementsAre("SHOP06"));
}

TEST_F(LocalStoreTest, RestoresAOneTimeProductToANewSave) {
    Choose("SHOP09", "BuyBtn");
    Choose("SHOP02", "BuyBtn");
    Delivered();
    // The user starts anew while store.json stays. Both products had been delivered, but just the
    // one-time SHOP09 comes back, and the ads are gone again with it.
    Outside.TheFiles.Remove(NextEnvironment.DataFolder + "/upd");
    Launch();
    TakeErrors();
    EXPECT_TRUE(User().IsRemoveAD());
    EXPECT_THAT(Delivered(), ElementsAre("SHOP09"));
}

TEST_F(LocalStoreTest, AOneTimeProductThatIsDeliveredToARestoredSaveIsNotDeliveredAgain) {
    // Taken before the purchase, so loading it gives a user who knows nothing of SHOP10 while its
    // delivery is still waiting.
    const Bytes earlierSave = User().GetThePackedUserData();
    Choose("SHOP10", "BuyBtn");
    User().LoadRawDataExternal(earlierSave);
    EXPECT_THAT(Delivered(), ElementsAre("SHOP10"));
    Launch();
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(LocalStoreTest, ASubscriptionOutlastsRestartsAndExpiresByTheClock) {
    constexpr double kDay = 86'400;
    Choose("SHOP11", "BuyBtn");
    Outside.TheClock.Advance(29 * kDay);
    Launch();
    EXPECT_TRUE(User().IsRemoveAD());
    // Day 30 ends the subscription in the running game, with no restart: a little over a second is
    // enough to notice it.
    Outside.TheClock.Advance(kDay);
    RunFor(1.1f);
    EXPECT_FALSE(User().IsRemoveAD());

    Choose("SHOP12", "BuyBtn");
    EXPECT_TRUE(User().IsRemoveAD());
    // Here the time runs out between two runs, so the start itself has to find the subscription
    // expired.
    Outside.TheClock.Advance(90 * kDay);
    Launch();
    EXPECT_FALSE(User().IsRemoveAD());
}

TEST_F(LocalStoreTest, StaysClosedWithADamagedLedgerAndKeepsItsOrders) {
    Choose("SHOP06", "LaterBtn");
    const std::string path = NextEnvironment.DataFolder + "/store.json";
    // A sound copy, put back at the end to show that the waiting order outlives the damage.
    const Bytes ledger = *Outside.TheFiles.Read(path, kAnySize);
    const std::string damaged = "{\"orders\":[";
    Outside.TheFiles.Write(path, AsBytes(damaged));
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("store stays closed")));
    EXPECT_FALSE(Checkout::IsStoreReady());
    Checkout::StartPurchase("SHOP02");
    Frames(2);
    // The refused purchase must not write over the damaged ledger, or whatever could still be read
    // from it would be lost.
    EXPECT_EQ(AsText(*Outside.TheFiles.Read(path, kAnySize)), damaged);

    Outside.TheFiles.Write(path, ledger);
    Launch();
    EXPECT_TRUE(Checkout::IsStoreReady());
    EXPECT_THAT(Delivered(), ElementsAre("SHOP06"));
}

TEST_F(LocalStoreTest, StaysClosedWithoutAConnection) {
    Choose("SHOP11", "BuyBtn");
    // Given as a setting, so that the fault is in force when the store first connects.
    NextSettings.Set("local.faults", "store_connect");
    Launch();
    EXPECT_FALSE(Checkout::IsStoreReady());
    // The subscription bought earlier still counts although the store cannot be asked.
    EXPECT_TRUE(User().IsRemoveAD());
}

}  // namespace
}  // namespace orvalin::platform
