/*
 * Drives two reward ladders that open from the main menu, the parade of steps and the row of
 * videos, through taps, and compares the goods gained with the amounts in the panels' own tables.
 * Gained() adds up over a whole test, so later expectations include earlier gifts. The tests set a
 * ladder's counter through Service() before they open its popup, then claim, defer or abandon.
 * Several end with ComeBackAfter and look again, which shows that nothing is lost or paid twice on
 * return.
 */
#include "flows/RewardFlowTest.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/rewards/ParadeStep.hpp"
#include "screens/rewards/UISequentialRewardPanel.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Steps count from 0, and the day counter holds the index of the next open step. At 3, steps 0 to
// 2 are behind the player and this one is next.
constexpr int kPaidStep = 3;
// The extra tenth of a second puts a wait just past the store's delay instead of right on its
// edge.
constexpr double kDeferral = platform::LocalStore::kDeferralSeconds + 0.1;

class GiftLaddersTest : public RewardFlowTest {
protected:
    void OpenParade() {
        Tap("UIMainMenuPanel/ParadeRewardBtn");
        AwaitPopup("UIParadeRewardPanel");
    }

    void OpenVideos() {
        Tap("UIMainMenuPanel/SequentialRewardBtn");
        AwaitPopup("UISequentialRewardPanel");
    }

    void TapStep(int index) { Tap(fmt::format("UIParadeRewardPanel/GetBtn#{}", index)); }
    // Expected goods come from the screens' own tables, so these tests pin down which gift is
    // paid, not how much it is worth.
    static Goods GoodsOfStep(int index) { return GoodsIn(screens::ParadeStep::At(index).Contents); }
    static Goods GoodsOfVideo(int gift) { return {screens::UISequentialRewardPanel::kGiftGold.at(gift)}; }

    // Passing false breaks the video off, which must earn nothing. There has to be a video to
    // finish, so a test of a completed ladder taps the button itself.
    void WatchForGift(bool isWatched = true) {
        Tap("UISequentialRewardPanel/GetBtn");
        FinishVideo(isWatched);
        Game().Wait(1);
    }

    // Sets the counter without claiming the earlier steps, so Gained() is still empty when the
    // parade opens. The counter is set before the popup that shows it.
    void StartAtPaidStep() {
        StartAtMenu();
        Service().SetParadeRewardDay(kPaidStep);
        OpenParade();
    }

    // Advances the clock by the rest of the day less the given seconds. At 22:00 there are 7200
    // seconds left, so asking for 3630.9 moves it on by 3569.1, to 22:59:29.1. Call it while at
    // least that many seconds remain, or the advance turns negative.
    void MoveToSecondsBeforeMidnight(double seconds) {
        const double left = static_cast<double>(kTicksPerDay - Game().Now() % kTicksPerDay) / kTicksPerSecond;
        Game().AdvanceClock(left - seconds);
    }

    // The bar runs one gift ahead of the text: it stands at a third with "0 / 3" and at two thirds
    // with "1 / 3".
    static float BarValue() { return screens::Scene().TheUISequentialRewardPanel->TheSlider->Value(); }
};

TEST_F(GiftLaddersTest, TheParadeIsClaimedInOrder) {
    StartAtMenu();
    OpenParade();
    TapStep(2);
    EXPECT_EQ(Gained(), Goods{}) << "a later step is locked";
    TapStep(0);
    // The second tap on a claimed step must not pay again.
    TapStep(0);
    EXPECT_EQ(Gained(), GoodsOfStep(0));

    TapStep(1);
    // A video broken off pays nothing and leaves the step open, so the same step can be tried
    // again below.
    FinishVideo(false);
    EXPECT_EQ(Gained(), GoodsOfStep(0));
    Game().Wait(1);
    TapStep(1);
    FinishVideo();
    TapStep(2);
    const Goods free = Together({GoodsOfStep(0), GoodsOfStep(1), GoodsOfStep(2)});
    EXPECT_EQ(Gained(), free);

    TapStep(kPaidStep);
    // Cancelling keeps the counter at the paid step, with its amount still on show, so the
    // purchase can be started again.
    Tap("LocalStore/CancelBtn");
    Ready();
    EXPECT_THAT(State().Texts, Contains(framework::NumberText(GoodsOfStep(kPaidStep)[0])));
    EXPECT_EQ(Service().ParadeRewardDay(), kPaidStep);
    Screenshot("parade-paid");
    TapStep(kPaidStep);
    Tap("LocalStore/BuyBtn");
    TapStep(4);
    ExpectCounterUpToDate();
    EXPECT_TRUE(Has("UIParadeRewardPanel/TimeLeftText"));
    Screenshot("parade-done");
    Tap("UIParadeRewardPanel/CloseBtn");
    EXPECT_FALSE(Has("UIMainMenuPanel/ParadeRewardBtn"));

    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Together({free, GoodsOfStep(kPaidStep), GoodsOfStep(4)}));
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_FALSE(Has("UIMainMenuPanel/ParadeRewardBtn"));
    // The counts add up to five, one event for each of the five steps claimed.
    EXPECT_THAT(Events(), Contains("gold_parade_100").Times(1));
    EXPECT_THAT(Events(), Contains("gold_parade_500").Times(2));
    EXPECT_THAT(Events(), Contains("gold_parade_1000").Times(2));
}

// Two orders for the same step are both paid out, but the counter moves on once. The first payment
// takes it from 3 to 4. Were the second to move it again, the last step would be skipped and the
// tap on step 4 would gain nothing.
TEST_F(GiftLaddersTest, ADeferredPaymentMovesTheOpenParadeOnOnlyFromItsPaidStep) {
    StartAtPaidStep();
    for (int orders = 0; orders < 2; ++orders) {
        TapStep(kPaidStep);
        Tap("LocalStore/LaterBtn");
    }
    EXPECT_EQ(Gained(), Goods{});
    Game().Wait(kDeferral);
    const Goods paidTwice = Together({GoodsOfStep(kPaidStep), GoodsOfStep(kPaidStep)});
    EXPECT_EQ(Gained(), paidTwice);

    TapStep(4);
    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Together({paidTwice, GoodsOfStep(4)}));
}

// With the parade closed, the payment waits for the restore prompt after the return. That delivers
// the goods but leaves the counter at 3, so the step does not count as claimed.
TEST_F(GiftLaddersTest, APaymentDeferredPastTheCloseIsDeliveredWithoutTheStep) {
    StartAtPaidStep();
    TapStep(kPaidStep);
    Tap("LocalStore/LaterBtn");
    Tap("UIParadeRewardPanel/CloseBtn");
    Game().Wait(kDeferral);
    EXPECT_EQ(Gained(), Goods{});

    ComeBackAfter(60);
    Tap("UIRestorePurchasePanel/YesBtn");
    EXPECT_EQ(Gained(), GoodsOfStep(kPaidStep));
    EXPECT_EQ(Service().ParadeRewardDay(), kPaidStep);
}

// The payment that arrives while the parade is open belongs to a shop product. The parade must
// neither pay it out nor take it for its own paid step, and it is handed over through the restore
// prompt.
TEST_F(GiftLaddersTest, TheParadeLeavesOtherPurchasesToTheQueue) {
    StartAtPaidStep();
    Tap("UIMainMenuPanel/GoldShopBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UIShopPopupPanel"));
    Tap("UIShopPopupPanel/BuyBtn#1");
    Tap("LocalStore/LaterBtn");
    Tap("UIShopPopupPanel/CloseBtn");
    OpenParade();
    Game().Wait(kDeferral);
    EXPECT_EQ(Gained(), Goods{});
    EXPECT_EQ(Service().ParadeRewardDay(), kPaidStep);

    ComeBackAfter(60);
    Tap("UIRestorePurchasePanel/YesBtn");
    EXPECT_EQ(Gained(), GoodsIn("SHOP02"));
}

TEST_F(GiftLaddersTest, ThreeVideosPayMoreEachTime) {
    StartAtMenu();
    OpenVideos();
    WatchForGift(false);
    EXPECT_THAT(State().Texts, Contains("0 / 3"));
    EXPECT_FLOAT_EQ(BarValue(), 1.0f / 3);

    WatchForGift();
    EXPECT_EQ(Gained(), GoodsOfVideo(0));
    EXPECT_THAT(State().Texts, Contains("1 / 3"));
    EXPECT_FLOAT_EQ(BarValue(), 2.0f / 3);
    Screenshot("videos-1");
    WatchForGift();
    EXPECT_EQ(Gained(), Together({GoodsOfVideo(0), GoodsOfVideo(1)}));
    EXPECT_FALSE(Has("UISequentialRewardPanel/TimeLeftText"));
    WatchForGift();
    ExpectCounterUpToDate();
    EXPECT_FLOAT_EQ(BarValue(), 1);
    Screenshot("videos-done");

    // After the third gift the button opens no further video, so the panel itself stays on top.
    Tap("UISequentialRewardPanel/GetBtn");
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UISequentialRewardPanel");
    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Together({GoodsOfVideo(0), GoodsOfVideo(1), GoodsOfVideo(2)}));
    EXPECT_FALSE(Has("UIMainMenuPanel/SequentialRewardBtn"));
    EXPECT_THAT(Events(), IsSupersetOf({"Free_gift_300", "Free_gift_500", "Free_gift_700"}));
}

// Crosses midnight in the middle of a game. The old ladders hold through the lost game that
// follows, and the new ones begin once the player is back at the menu.
TEST_F(GiftLaddersTest, BothStartAfreshAtTheFirstMenuAfterMidnight) {
    SetMap(7, kLostInTwoShots);
    StartAtMenu(6);
    Service().SetParadeRewardDay(4);
    Service().SetSequentialRewardDay(2);
    OpenParade();
    TapStep(4);
    // However the fraction is rounded, 01:00:29 is not the first value due at this moment, so
    // seeing it proves that the countdown runs.
    MoveToSecondsBeforeMidnight(3600 + 30.9);
    Await(
        "the countdown", [&] { return testing::Value(State().Texts, Contains("01:00:29")); }, 2.1);
    Game().Back();

    EnterStage(7);
    // About an hour was left, so this lands roughly an hour into the next day.
    Game().AdvanceClock(2 * 3600);
    GiveUp();
    // The parade was finished above, so the videos come up after the lost game. With a fresh
    // parade it is the parade that does.
    AwaitPopup("UISequentialRewardPanel");
    EXPECT_THAT(State().Texts, Contains("2 / 3")) << "yesterday's ladder lasts until the menu";
    Screenshot("videos-game");
    WatchForGift();
    ExpectCounterUpToDate();
    const Goods yesterday = Together({GoodsOfStep(4), GoodsOfVideo(2)});
    EXPECT_EQ(Gained(), yesterday);
    Game().Back();
    Tap("UIGameResultFailurePanel/MainBtn");

    OpenVideos();
    WatchForGift();
    Game().Back();
    OpenParade();
    EXPECT_FALSE(Has("UIParadeRewardPanel/TimeLeftText"));
    TapStep(0);
    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Together({yesterday, GoodsOfVideo(0), GoodsOfStep(0)}));
}

TEST_F(GiftLaddersTest, TheParadePaysOverALostGame) {
    StartOnMap(7, kLostInTwoShots);
    GiveUp();
    AwaitPopup("UIParadeRewardPanel");
    TapStep(0);
    ExpectCounterUpToDate();
    Screenshot("parade-game");
    EXPECT_EQ(Gained(), GoodsOfStep(0));
    Tap("UIParadeRewardPanel/CloseBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UIGameResultFailurePanel"));
    EXPECT_FALSE(Has("UIGameMainPanel/GoldBtnCanvas"));
}

// The largest int counts as a finished ladder, which pays nothing, and -3 counts as 0, which pays
// the first gift of both. The finished case runs first because gains add up across the loop.
TEST_F(GiftLaddersTest, ACounterOutOfRangeCountsAsItsNearestEnd) {
    StartAtMenu();
    const std::pair<int, Goods> cases[] = {{std::numeric_limits<int>::max(), {}},
                                           {-3, Together({GoodsOfStep(0), GoodsOfVideo(0)})}};
    for (const auto& [counter, gains] : cases) {
        Service().SetParadeRewardDay(counter);
        Service().SetSequentialRewardDay(counter);
        OpenParade();
        TapStep(0);
        Game().Back();
        OpenVideos();
        Tap("UISequentialRewardPanel/GetBtn");
        // A finished ladder starts no video, so there is one to finish only for the negative
        // counter.
        if (counter < 0) FinishVideo();
        Game().Back();
        EXPECT_EQ(Gained(), gains);
    }
}

}  // namespace
}  // namespace orvalin
