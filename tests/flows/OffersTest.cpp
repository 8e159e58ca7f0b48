/*
 * Covers what is sold from the menu's offer popups, the shop and the subscription panel, against
 * the local store. The cases pay, cancel or put off a payment on the store's sheet, often with
 * another popup open by the time the payment arrives, and then relaunch to see what was kept.
 * Goods are compared as running totals, so a grant that comes twice or too early shows up as a
 * wrong sum. A payment that no open popup claims waits as a record, which a popup hands out after
 * the next start.
 */
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "drive/ObjectPath.hpp"
#include "engine/ui/Image.hpp"
#include "flows/PurchaseTest.hpp"
#include "framework/text/NumberText.hpp"
#include "services/purchases/IAPListenerManager.hpp"
#include "services/purchases/PurchaseRecords.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds undelivered records and subscription plans to the store helpers it inherits. The helpers
// that return Goods give the expected amounts, and the cases compare them with Gained().
class OffersTest : public PurchaseTest {
protected:
    // Appends the records in the order given, so the first is the oldest. They are written
    // straight into the list, which is why the user data is marked as changed by hand; a relaunch
    // has to follow before they are handed out.
    static void Enqueue(std::initializer_list<const char*> productIDs) {
        for (const char* id : productIDs) {
            services::UndeliveredPayments().push_back({.product_dataid = id});
        }
        User().DirtyLocalOnlyData();
    }

    // The index counts from zero and is the same one that Subscribe puts after the # in the
    // button's path. An index past the last plan throws.
    static Goods GoodsOfPlan(int plan) {
        return GoodsIn(data::DataManager::Instance().RawMarketDataCollection.SubscriptionTypeArray.at(plan).ID);
    }
    /// What a day of any plan pays: what the first holds.
    static Goods VipDay() { return GoodsOfPlan(0); }

    /// Buys the plan, which pays what it holds at once.
    Goods Subscribe(int plan) {
        // The panel is opened from the menu, so no other popup may be up when this is called.
        Tap("UIMainMenuPanel/SubscriptionBtn");
        Purchase(fmt::format("UISubscriptionVIPPanel/SubscriptionBtns#{}", plan));
        return GoodsOfPlan(plan);
    }
};

TEST_F(OffersTest, TheAdsAreRemovedForGoodFromTheShopOverAGame) {
    StartEndlessGame();
    Tap("UIGameMainPanel/GoldBtn");
    Tap("RemoveAds/BuyBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UIRemoveADPanel"));
    // A cancelled payment must leave the panel open, since the next purchase taps the same button
    // without opening it again.
    Purchase("UIRemoveADPanel/BuyBtn", "CancelBtn");
    EXPECT_FALSE(User().IsRemoveAD());
    Purchase("UIRemoveADPanel/BuyBtn");
    EXPECT_EQ(TopPopup(), "");

    Relaunch();
    EXPECT_TRUE(User().IsRemoveAD());
    EXPECT_FALSE(Has("UIMainMenuPanel/RemoveADBtn"));
    Tap("UIMainMenuPanel/ShopBtn");
    // Finding a gold pack proves that the shop's list is there, without which the missing ad offer
    // would prove nothing.
    EXPECT_TRUE(Has("GoldPack4/BuyBtn"));
    EXPECT_FALSE(Has("RemoveAds/BuyBtn"));
    EXPECT_EQ(Gained(), GoodsOf(0));
}

TEST_F(OffersTest, TheStarterKitIsGrantedOnce) {
    Tap("UIMainMenuPanel/StarterKitBtn");
    Purchase("UIStarterKitPanel/BuyBtn", "CancelBtn");
    Screenshot("starter-kit");
    EXPECT_TRUE(Shows(fmt::format("{} gold", framework::NumberText(GoodsIn("SHOP10")[0]))));
    EXPECT_EQ(Gained(), GoodsOf(0));
    Purchase("UIStarterKitPanel/BuyBtn");
    // The first pass looks right after the purchase, the second after a relaunch, so a kit granted
    // again at the start would double the sum.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(TopPopup(), "");
        EXPECT_FALSE(Has("UIMainMenuPanel/StarterKitBtn"));
        EXPECT_EQ(Gained(), GoodsIn("SHOP10"));
        Relaunch();
    }
}

TEST_F(OffersTest, TheStoreShowsEachOfferWithItsOwnPicture) {
    // Gives null both for an object that is not active and for one without an image.
    const auto pictureAt = [](std::string_view path) {
        const SceneObject* object = drive::FindActive(path);
        const Image* image = object ? object->Get<Image>() : nullptr;
        return image ? image->Picture : nullptr;
    };
    for (const char* offer : {"StarterKit", "RemoveAD"}) {
        SCOPED_TRACE(offer);
        const std::string panel = fmt::format("UI{}Panel", offer);
        Tap(fmt::format("UIMainMenuPanel/{}Btn", offer));
        Tap(panel + "/BuyBtn");
        AwaitPopup("LocalStore");
        Game().Wait(0.5);
        Screenshot(fmt::format("store-{}", offer));
        // Two missing pictures would be equal as null, so the panel's own must exist before the
        // comparison means anything.
        ASSERT_NE(pictureAt(panel + "/Picture"), nullptr);
        EXPECT_EQ(pictureAt("LocalStore/Picture"), pictureAt(panel + "/Picture"));
        Tap("LocalStore/CancelBtn");
        Game().Back();
    }
}

TEST_F(OffersTest, AnOfferLeavesAnotherProductsLatePurchaseToTheQueue) {
    // Grows by one SHOP02 a round, so the last round expects three of them.
    Goods goods{};
    for (const char* offer : {"RemoveADBtn", "StarterKitBtn", "SubscriptionBtn"}) {
        SCOPED_TRACE(offer);
        Tap("UIMainMenuPanel/ShopBtn");
        Defer("GoldPack1/BuyBtn");
        // Defer has closed the shop by now, so the payment arrives while a popup for a different
        // product is open.
        Tap(fmt::format("UIMainMenuPanel/{}", offer));
        AwaitDeferred();
        // The offer must neither close nor pay for a purchase that is not its own.
        EXPECT_NE(TopPopup(), "");
        EXPECT_EQ(Gained(), goods);

        Relaunch();
        Collect();
        // The total is updated inside the check, ready for the next round.
        EXPECT_EQ(Gained(), goods = Together({goods, GoodsIn("SHOP02")}));
        EXPECT_TRUE(Has("UIMainMenuPanel/RemoveADBtn"));
        EXPECT_TRUE(Has("UIMainMenuPanel/StarterKitBtn"));
    }
}

TEST_F(OffersTest, OneTimeProductsThatArriveUnderOtherPopupsAreGrantedOnce) {
    Tap("UIMainMenuPanel/StarterKitBtn");
    Defer("UIStarterKitPanel/BuyBtn");
    Tap("UIMainMenuPanel/RemoveADBtn");
    AwaitDeferred();
    EXPECT_FALSE(User().IsRemoveAD());
    // The kit counts as bought as soon as its payment arrives, although its goods are still to be
    // collected.
    EXPECT_FALSE(Has("UIMainMenuPanel/StarterKitBtn"));

    Defer("UIRemoveADPanel/BuyBtn");
    Tap("UIMainMenuPanel/ShopBtn");
    AwaitDeferred();
    EXPECT_TRUE(User().IsRemoveAD());
    EXPECT_FALSE(Has("RemoveAds/BuyBtn"));
    // Both payments have arrived, but nothing is paid yet: the ad removal holds no goods and the
    // kit waits for the next start.
    EXPECT_EQ(Gained(), GoodsOf(0));

    Relaunch();
    Collect();
    EXPECT_EQ(TopPopup(), "");
    // A second start would bring the popup back if the record had outlived its delivery.
    Relaunch();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Gained(), GoodsIn("SHOP10"));
}

TEST_F(OffersTest, AOneTimeProductOnItsWayIsNotSoldAgain) {
    Tap("UIMainMenuPanel/StarterKitBtn");
    Purchase("UIStarterKitPanel/BuyBtn", "LaterBtn");
    // A plain tap, because no store sheet may open to be answered; the panel must still be on top
    // afterwards.
    Tap("UIStarterKitPanel/BuyBtn");
    Ready();
    EXPECT_EQ(TopPopup(), "UIStarterKitPanel");
    AwaitDeferred();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Gained(), GoodsIn("SHOP10"));
}

TEST_F(OffersTest, APurchaseThatTheGameDidNotLiveToSeeIsDeliveredAtTheNextStart) {
    Tap("UIMainMenuPanel/ShopBtn");
    Tap("PackageTab/TheToggle");
    Purchase("Package1/BuyBtn", "LaterBtn");
    // The game is started anew while the payment is still put off, so none of its popups sees the
    // payment arrive. The second start further down checks that it is not delivered again.
    Start();
    Collect();
    Start();
    Ready();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Gained(), GoodsIn("SHOP06"));
}

TEST_F(OffersTest, QueuedRecordsAreGrantedOldestFirstPastAnUnknownOne) {
    Enqueue({"SHOP02", "SHOP99", "SHOP06", "SHOP09"});
    Relaunch();
    Collect();
    EXPECT_EQ(Gained(), GoodsIn("SHOP02"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SHOP99")));
    Ready();
    // The popup for SHOP06 is dismissed with Back instead of its button, and must pay all the
    // same.
    Game().Back();
    const Goods both = Together({GoodsIn("SHOP02"), GoodsIn("SHOP06")});
    EXPECT_EQ(Gained(), both);
    // Exactly one popup is up: records are presented one after the other, not stacked.
    EXPECT_THAT(State().Popups, ElementsAre("UIRestorePurchasePanel"));
    Collect();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(shell::ApplicationManager::Instance().PreventEmptyCount(), 0);

    // With nothing but an unknown record there is no popup to show, only an error to report.
    Enqueue({"SHOP98"});
    Relaunch();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SHOP98")));
    // SHOP09 was collected too but adds no goods, so the sum is still that of the first two.
    EXPECT_EQ(Gained(), both);
}

TEST_F(OffersTest, EachPlanRunsForItsPeriodAndPaysOnceADay) {
    Goods goods{};
    for (int plan = 0; const int days : {30, 90, 365}) {
        SCOPED_TRACE(days);
        const Goods bought = Subscribe(plan++);
        EXPECT_EQ(Gained(), goods = Together({goods, bought}));
        EXPECT_TRUE(User().IsRemoveAD());

        Relaunch();
        Tap("UIMainMenuPanel/SubscriptionBtn");
        Tap("UISubscriptionVIPPanel/ReceivedBtn");
        // The clock has not been advanced since the purchase, so the end is the current time plus
        // the plan's days.
        const DateTime end = DateTime::FromTicks(Game().Now() + days * kTicksPerDay);
        EXPECT_TRUE(Shows(fmt::format("VIP until {}/{:02}/{:02}", end.Year, end.Month, end.Day)));
        Game().Back();
        EXPECT_EQ(Gained(), goods);

        // This leads to the plan's last day. For the first plan 29 days pass without a visit, yet
        // a single day's goods are paid: missed days do not add up.
        Game().AdvanceClock((days - 1) * kDaySeconds);
        Relaunch();
        // The panel is expected to have opened by itself after the relaunch. Opening it again and
        // closing it must not pay a second time.
        Tap("UISubscriptionVIPPanel/GetBtn");
        Tap("UIMainMenuPanel/SubscriptionBtn");
        Tap("UISubscriptionVIPPanel/CloseBtn");
        EXPECT_EQ(Gained(), goods = Together({goods, VipDay()}));

        // With the last day over, the ad offer has to return to the menu while the game is
        // running, without a restart.
        Game().AdvanceClock(kDaySeconds);
        Await(
            "the plan's end", [] { return Has("UIMainMenuPanel/RemoveADBtn"); }, 5);
        Relaunch();
        EXPECT_TRUE(Has("UISubscriptionVIPPanel/SubscriptionBtns"));
        Tap("UISubscriptionVIPPanel/CloseBtn");
        EXPECT_EQ(Gained(), goods);
        Relaunch();
        EXPECT_EQ(TopPopup(), "") << "it offers itself once a day";
    }
}

TEST_F(OffersTest, AnExpiryAtTickZeroStillCountsAsAPlan) {
    // Zero is a stored value here and must not be taken for having no plan, which would bring up
    // the buy buttons.
    User().SetLogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp, 0);
    User().SetLogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, 0);
    Tap("UIMainMenuPanel/SubscriptionBtn");
    EXPECT_FALSE(Has("UISubscriptionVIPPanel/SubscriptionBtns"));
    Tap("UISubscriptionVIPPanel/GetBtn");
    EXPECT_EQ(Gained(), VipDay());
}

TEST_F(OffersTest, ADeferredPlanStartsWithoutItsPopupAndPaysFromTheNextDay) {
    Tap("UIMainMenuPanel/SubscriptionBtn");
    Purchase("UISubscriptionVIPPanel/SubscriptionBtns", "CancelBtn");
    Defer("UISubscriptionVIPPanel/SubscriptionBtns");
    EXPECT_FALSE(User().IsRemoveAD());
    AwaitDeferred();
    EXPECT_TRUE(User().IsRemoveAD());

    Game().AdvanceClock(kDaySeconds);
    Relaunch();
    // Nothing was paid on arrival, unlike a plan bought with its panel open, which pays at once.
    EXPECT_EQ(Gained(), GoodsOf(0));
    Tap("UISubscriptionVIPPanel/GetBtn");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Gained(), VipDay());
}

TEST_F(OffersTest, ARunningPlanThatASlowStoreReportsUnderAnOpenPopupIsNotPaidAgain) {
    const Goods bought = Subscribe(0);
    // A subscription order that needs no finishing, passed to the manager by hand below to stand
    // for the store's late report.
    const services::Order held{
        .Info = services::OrderInfo{"T1", {}, {{data::SubscriptionInfo{true, false, kTicksPerDay}}}},
        .Product = services::StoreProduct{.ID = "SHOP11", .Kind = services::ProductKind::Subscription},
        .IsUnfinished = false};
    // The report must pay nothing under the plan's own panel, which could take it for a new
    // purchase, nor under the shop.
    for (const char* button : {"SubscriptionBtn", "ShopBtn"}) {
        Tap(fmt::format("UIMainMenuPanel/{}", button));
        Ready();
        services::IAPListenerManager::Instance().HandleOrder(held, false);
        EXPECT_EQ(Gained(), bought) << button;
        Game().Back();
    }
}

}  // namespace
}  // namespace orvalin
