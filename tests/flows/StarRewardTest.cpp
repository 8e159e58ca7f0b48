#include "flows/RewardFlowTest.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/rewards/UIRewardGetPanel.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::IsEmpty;

class StarRewardTest : public RewardFlowTest {
protected:
    void StartWithStars(int stars) {
        StartAtMenu(6);
        User().AddStars(stars);
        Restart();
        Ready();
    }

    void OpenFrom(const std::string& screen) {
        Tap(screen + "/CurrencyStarRewardBtn");
        AwaitPopup("UIRewardGetPanel");
    }
};

TEST_F(StarRewardTest, TheMenuTradesTwelveStarsAtATime) {
    StartWithStars(40);
    OpenFrom("UIMainMenuPanel");
    EXPECT_THAT(State().Texts, Contains("200 gold"));
    Screenshot("star-menu");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo();
    EXPECT_EQ(Gained(), Goods{400});
    EXPECT_THAT(State().Texts, Contains("28/12"));

    OpenFrom("UIMainMenuPanel");
    Game().Back();
    EXPECT_EQ(Gained(), Goods{600}) << "a video doubles only one reward";

    OpenFrom("UIMainMenuPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo(false);
    EXPECT_EQ(Gained(), Goods{600});
    Tap("UIRewardGetPanel/GetBtn");
    ExpectCounterUpToDate();
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_FALSE(Has("UIMainMenuPanel/CurrencyStarRewardBtn"));

    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Goods{800});
    EXPECT_EQ(State().Stars, 4);
    EXPECT_THAT(Events(), Contains("reward_goldX2").Times(1));
}

TEST_F(StarRewardTest, EveryCountOfStarsIsShownAsItIs) {
    // A float skips whole numbers above 2^24, and holds no integer as large as 2^63 - 1.
    for (const std::int64_t stars :
         {std::int64_t{16'777'217}, std::int64_t{1} << 31, std::numeric_limits<std::int64_t>::max() - 1,
          std::numeric_limits<std::int64_t>::max()}) {
        Kill();
        std::filesystem::remove_all(NextOptions.DataFolder);
        StartAtMenu(6);
        User().AddStars(stars - User().Stars());
        SetMap(7, kWonByOneShot);
        Restart();
        Ready();
        EXPECT_THAT(State().Texts, Contains(fmt::format("{}/12", stars)));
        Screenshot(fmt::format("stars-menu-{}", stars));

        EnterStage(7);
        ShootUntil("UIGameResultSuccessPanel");
        EXPECT_THAT(State().Texts, Contains(fmt::format("{}/12", stars)));
        Game().Wait(4);
        EXPECT_GT(User().Stars(), stars - 1);
        EXPECT_THAT(State().Texts, Contains(fmt::format("{}/12", User().Stars())));
        Screenshot(fmt::format("stars-result-{}", stars));
    }
}

TEST_F(StarRewardTest, AVideoThatEndsAfterTheClaimPaysNothingMore) {
    StartWithStars(12);
    OpenFrom("UIMainMenuPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    screens::Scene().TheUIRewardGetPanel->Close();
    FinishVideo();
    EXPECT_EQ(Gained(), Goods{200});
    EXPECT_EQ(State().Stars, 0);
}

TEST_F(StarRewardTest, TheResultOffersItWithTheStarsJustWon) {
    SetMap(7, kWonByOneShot);
    StartWithStars(23);
    EnterStage(7);
    ShootUntil("UIGameResultSuccessPanel");
    Game().Wait(4);
    ASSERT_EQ(State().Stars, 24);

    OpenFrom("UIGameResultSuccessPanel");
    EXPECT_FALSE(Has("UIGameMainPanel/GoldBtnCanvas"));
    Screenshot("star-game");
    Tap("UIRewardGetPanel/GetBtn");
    EXPECT_TRUE(Has("UIGameMainPanel/GoldBtnCanvas"));
    EXPECT_THAT(State().Texts, Contains("12/12"));

    OpenFrom("UIGameResultSuccessPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo();
    ExpectCounterUpToDate();
    EXPECT_EQ(TopPopup(), "UIGameResultSuccessPanel");
    EXPECT_FALSE(Has("UIGameResultSuccessPanel/CurrencyStarRewardBtn"));

    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Goods{600});
    EXPECT_EQ(State().Stars, 0);
}

}  // namespace
}  // namespace orvalin
