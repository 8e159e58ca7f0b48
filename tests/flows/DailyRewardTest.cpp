#include "data/constant/Save.hpp"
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
    void AwaitClaim() {
        AwaitPopup("UISubscriptionVIPPanel");
        EXPECT_THAT(State().Popups, ElementsAre("UISubscriptionVIPPanel"));
    }
};

TEST_F(DailyRewardTest, AWeekPaysEachDayInTurnAndWaitsThroughMissedDays) {
    struct Visit {
        int DaysLater;
        bool IsDoubled;
        Goods Total;
    };
    constexpr Visit kVisits[] = {
        {1, false, {100, 0, 0, 0, 0}},  {1, true, {100, 0, 2, 0, 0}},   {1, false, {250, 0, 2, 0, 0}},
        {3, false, {250, 0, 2, 0, 1}},  {1, true, {650, 0, 2, 0, 1}},   {1, false, {650, 1, 2, 0, 1}},
        {1, false, {1050, 1, 2, 0, 1}}, {1, false, {1150, 1, 2, 0, 1}},
    };
    StartAtMenu();
    int claims = 0;
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(claims);
        ComeBackAfter(visit.DaysLater * kDaySeconds);
        AwaitPopup("UIDailyRewardPanel");
        EXPECT_THAT(State().Texts, Not(Contains(fmt::format("Day {}", claims % 7 + 1))));
        EXPECT_EQ(Has("UIDailyRewardPanel/GetAnimator"), claims % 7 > 0);
        Screenshot(fmt::format("daily-{}", ++claims));

        Tap(visit.IsDoubled ? "UIDailyRewardPanel/AD2XGetBtn" : "UIDailyRewardPanel/GetBtn");
        if (visit.IsDoubled) FinishVideo();
        AwaitClaim();
        EXPECT_EQ(Gained(), visit.Total);
        ExpectCounterUpToDate();

        ComeBackAfter(60);
        EXPECT_THAT(State().Popups, Not(Contains("UIDailyRewardPanel")));
        EXPECT_EQ(Gained(), visit.Total);
    }
    EXPECT_THAT(Events(), Contains("daliy_Bonus").Times(claims));
}

TEST_F(DailyRewardTest, ASkippedVideoLeavesThePlainClaimWhichTheBackKeyTakesOnce) {
    StartAtMenu();
    ComeBackAfter(kDaySeconds);
    User().SetLogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, Clock::Instance().Today());
    Tap("UIDailyRewardPanel/AD2XGetBtn");
    FinishVideo(false);
    EXPECT_EQ(Gained(), Goods{});
    EXPECT_FALSE(Has("UIDailyRewardPanel/AD2XGetBtn"));

    Game().Back();
    EXPECT_TRUE(State().IsBlocked);
    Game().Back();
    Game().Tap("UIDailyRewardPanel/GetBtn");
    Game().Wait(3);
    EXPECT_EQ(Gained(), Goods{100});
    EXPECT_FALSE(State().IsBlocked);
    EXPECT_THAT(State().Popups, IsEmpty()) << "the VIP offer was made today already";
}

TEST_F(DailyRewardTest, TheSeventhDaySparklesInFullOnlyOnItsOwnDayAndThenTheWeekStartsAgain) {
    StartAtMenu();
    Service().SetDailyRewardDay(5);
    Game().Frames(1);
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
    std::int64_t gold = 0;
    for (const int day : {7, -1, std::numeric_limits<int>::max()}) {
        Service().SetDailyRewardDay(day);
        Game().Frames(1);
        ComeBackAfter(kDaySeconds);
        EXPECT_FALSE(Has("UIDailyRewardPanel/AD2XGetBtn"));
        Tap("UIDailyRewardPanel/GetBtn");
        AwaitClaim();
        EXPECT_EQ(Gained(), Goods{gold += 100});
        EXPECT_EQ(Service().DailyRewardDay(), 1);
    }
}

}  // namespace
}  // namespace orvalin
