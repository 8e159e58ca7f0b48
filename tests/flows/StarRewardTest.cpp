#include "data/tables/DataManager.hpp"
#include "flows/RewardFlowTest.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/rewards/UIRewardGetPanel.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::IsEmpty;

class StarRewardTest : public RewardFlowTest {
protected:
    static const data::GameSettingData& Settings() {
        return data::DataManager::Instance().RawGameSettingDataCollection.DataSingle;
    }
    /// The stars that one reward takes, and the gold that it pays.
    static int Need() { return Settings().MainReward_StarRequireCount; }
    static std::int64_t Pay() { return Settings().MainReward_StarRewardGoldQuantity; }
    static std::string Progress(std::int64_t stars) { return fmt::format("{}/{}", stars, Need()); }

    /// With the stars of so many rewards, and `more`.
    void StartWithStars(int rewards, int more = 0) {
        StartAtMenu(6);
        User().AddStars(rewards * Need() + more);
        Restart();
        Ready();
    }

    void OpenFrom(const std::string& screen) {
        Tap(screen + "/CurrencyStarRewardBtn");
        AwaitPopup("UIRewardGetPanel");
    }
};

TEST_F(StarRewardTest, TheMenuTradesItsCountOfStarsAtATime) {
    constexpr int kLeftOver = 4;
    StartWithStars(3, kLeftOver);
    OpenFrom("UIMainMenuPanel");
    EXPECT_THAT(State().Texts, Contains(fmt::format("{} gold", Pay())));
    Screenshot("star-menu");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo();
    EXPECT_EQ(Gained(), Goods{2 * Pay()});
    EXPECT_THAT(State().Texts, Contains(Progress(2 * Need() + kLeftOver)));

    OpenFrom("UIMainMenuPanel");
    Game().Back();
    EXPECT_EQ(Gained(), Goods{3 * Pay()}) << "a video doubles only one reward";

    OpenFrom("UIMainMenuPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo(false);
    EXPECT_EQ(Gained(), Goods{3 * Pay()});
    Tap("UIRewardGetPanel/GetBtn");
    ExpectCounterUpToDate();
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_FALSE(Has("UIMainMenuPanel/CurrencyStarRewardBtn"));

    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Goods{4 * Pay()});
    EXPECT_EQ(State().Stars, kLeftOver);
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
        EXPECT_THAT(State().Texts, Contains(Progress(stars)));
        Screenshot(fmt::format("stars-menu-{}", stars));

        EnterStage(7);
        ShootUntil("UIGameResultSuccessPanel");
        EXPECT_THAT(State().Texts, Contains(Progress(stars)));
        Game().Wait(4);
        EXPECT_GT(User().Stars(), stars - 1);
        EXPECT_THAT(State().Texts, Contains(Progress(User().Stars())));
        Screenshot(fmt::format("stars-result-{}", stars));
    }
}

TEST_F(StarRewardTest, AVideoThatEndsAfterTheClaimPaysNothingMore) {
    StartWithStars(1);
    OpenFrom("UIMainMenuPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    screens::Scene().TheUIRewardGetPanel->Close();
    FinishVideo();
    EXPECT_EQ(Gained(), Goods{Pay()});
    EXPECT_EQ(State().Stars, 0);
}

TEST_F(StarRewardTest, TheResultOffersItWithTheStarsJustWon) {
    SetMap(7, kWonByOneShot);
    StartWithStars(2, -1);
    EnterStage(7);
    ShootUntil("UIGameResultSuccessPanel");
    Game().Wait(4);
    ASSERT_EQ(State().Stars, 2 * Need());

    OpenFrom("UIGameResultSuccessPanel");
    EXPECT_FALSE(Has("UIGameMainPanel/GoldBtnCanvas"));
    Screenshot("star-game");
    Tap("UIRewardGetPanel/GetBtn");
    EXPECT_TRUE(Has("UIGameMainPanel/GoldBtnCanvas"));
    EXPECT_THAT(State().Texts, Contains(Progress(Need())));

    OpenFrom("UIGameResultSuccessPanel");
    Tap("UIRewardGetPanel/AD2XGetBtn");
    FinishVideo();
    ExpectCounterUpToDate();
    EXPECT_EQ(TopPopup(), "UIGameResultSuccessPanel");
    EXPECT_FALSE(Has("UIGameResultSuccessPanel/CurrencyStarRewardBtn"));

    ComeBackAfter(60);
    EXPECT_EQ(Gained(), Goods{3 * Pay()});
    EXPECT_EQ(State().Stars, 0);
}

}  // namespace
}  // namespace orvalin
