/*
 * Plays the daily reward from its popup to the goods in the save, coming back at chosen times
 * rather than waiting. A visit claims plainly or by a video, and the player's gain since the start
 * is then compared with the sums of the reward table's rows. The day is counted from 0 and moves
 * on by claims, not by the calendar. Some tests set that day or a setting first, to reach the ends
 * of the week or a panel without its video button.
 */
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Clock.hpp"
#include "flows/RewardFlowTest.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/rewards/UIDailyRewardPanel.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class DailyRewardTest : public RewardFlowTest {
protected:
    // The list must match exactly, so this also checks that the reward panel has gone and that
    // only the VIP offer followed it.
    void AwaitClaim() {
        AwaitPopup("UISubscriptionVIPPanel");
        EXPECT_THAT(State().Popups, ElementsAre("UISubscriptionVIPPanel"));
    }

    /// What the day of the week, counted from 0, gives.
    static Goods GoodsOfDay(int day) {
        const data::DailyRewardData& row = data::DataManager::Instance().RawDailyRewardDataCollection.DataArray.at(day);
        return GoodsIn(data::ParseRewardBundle(row.CustomData));
    }
};

TEST_F(DailyRewardTest, AWeekPaysEachDayInTurnAndWaitsThroughMissedDays) {
    struct Visit {
        int DaysLater;
        bool IsDoubled;
    };
    // Eight visits for seven days: the last finds claims at 7, and 7 % 7 gives day 0 again. The
    // fourth comes three days later and must still get day 3, the one after the third claim.
    constexpr Visit kVisits[] = {{1, false}, {1, true},  {1, false}, {3, false},
                                 {1, true},  {1, false}, {1, false}, {1, false}};
    StartAtMenu();
    int claims = 0;
    Goods total{};
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(claims);
        ComeBackAfter(visit.DaysLater * kDaySeconds);
        AwaitPopup("UIDailyRewardPanel");
        EXPECT_THAT(State().Texts, Not(Contains(fmt::format("Day {}", claims % 7 + 1))));
        EXPECT_EQ(Has("UIDailyRewardPanel/GetAnimator"), claims % 7 > 0);
        const Goods day = GoodsOfDay(claims % 7);
        // The total runs over the whole test, because Gained() compares with a newcomer's goods
        // and not with the last visit.
        total = visit.IsDoubled ? Together({total, day, day}) : Together({total, day});
        // From here claims counts the visit in progress, so the checks that need the day's index
        // stand above.
        Screenshot(fmt::format("daily-{}", ++claims));

        Tap(visit.IsDoubled ? "UIDailyRewardPanel/AD2XGetBtn" : "UIDailyRewardPanel/GetBtn");
        if (visit.IsDoubled) FinishVideo();
        AwaitClaim();
        EXPECT_EQ(Gained(), total);
        ExpectCounterUpToDate();

        // A minute later the same day's reward must be neither offered nor paid again.
        ComeBackAfter(60);
        EXPECT_THAT(State().Popups, Not(Contains("UIDailyRewardPanel")));
        EXPECT_EQ(Gained(), total);
    }
    // The match is exact, so the name stays spelled as the game logs it. A doubled claim counts
    // once.
    EXPECT_THAT(Events(), Contains("daliy_Bonus").Times(claims));
}

TEST_F(DailyRewardTest, ASkippedVideoLeavesThePlainClaimWhichTheBackKeyTakesOnce) {
    StartAtMenu();
    ComeBackAfter(kDaySeconds);
    // Marks the VIP offer as made today; otherwise it would follow the claim, and the popup list
    // could not end empty.
    User().SetLogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, Clock::Instance().Today());
    Tap("UIDailyRewardPanel/AD2XGetBtn");
    FinishVideo(false);
    EXPECT_EQ(Gained(), Goods{});
    EXPECT_FALSE(Has("UIDailyRewardPanel/AD2XGetBtn"));

    Game().Back();
    EXPECT_TRUE(State().IsBlocked);
    // Both inputs arrive while the first claim blocks the game. Game().Tap is used because the
    // fixture's Tap would wait for the button to come within reach.
    Game().Back();
    Game().Tap("UIDailyRewardPanel/GetBtn");
    Game().Wait(3);
    EXPECT_EQ(Gained(), GoodsOfDay(0));
    EXPECT_FALSE(State().IsBlocked);
    EXPECT_THAT(State().Popups, IsEmpty()) << "the VIP offer was made today already";
}

TEST_F(DailyRewardTest, TheSeventhDaySparklesInFullOnlyOnItsOwnDayAndThenTheWeekStartsAgain) {
    StartAtMenu();
    Service().SetDailyRewardDay(5);
    Game().Frames(1);
    // Day 5 shows the particles at a quarter of their opacity and day 6 in full; the claim on day
    // 6 brings the count back to 0.
    for (const float alpha : {0.25f, 1.0f}) {
        SCOPED_TRACE(alpha);
        ComeBackAfter(kDaySeconds);
        AwaitPopup("UIDailyRewardPanel");
        for (const auto& system : screens::Scene().TheUIDailyRewardPanel->Day7PartEffSets.Particles) {
            EXPECT_FLOAT_EQ(system->Tint.a, alpha);
        }
        Tap("UIDailyRewardPanel/GetBtn");
        AwaitClaim();
    }
    EXPECT_EQ(Service().DailyRewardDay(), 0);
}

TEST_F(DailyRewardTest, ADayOutsideTheWeekStartsItAfresh) {
    Set("ads.rewarded", "false");
    StartAtMenu();
    Goods total{};
    // The first day past the end, one below the start, and the largest int, to which 1 can't be
    // added. Each must pay day 0 and leave day 1.
    for (const int day : {7, -1, std::numeric_limits<int>::max()}) {
        Service().SetDailyRewardDay(day);
        Game().Frames(1);
        ComeBackAfter(kDaySeconds);
        EXPECT_FALSE(Has("UIDailyRewardPanel/AD2XGetBtn"));
        Tap("UIDailyRewardPanel/GetBtn");
        AwaitClaim();
        EXPECT_EQ(Gained(), total = Together({total, GoodsOfDay(0)}));
        EXPECT_EQ(Service().DailyRewardDay(), 1);
    }
}

}  // namespace
}  // namespace orvalin
