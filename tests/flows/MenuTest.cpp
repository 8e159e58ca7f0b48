/*
 * Plays through the main menu as a player would: each case brings up the menu, taps objects by
 * path or calls the screens directly, and lets the game run for a while. It then compares what the
 * state reports as shown, what the device recorded, or what the user data holds with what is
 * expected. Cases that depend on saved values change them first and restart, so that the menu is
 * built from the new ones.
 */
#include "data/constant/Save.hpp"
#include "engine/headless/VirtualDevice.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "flows/FlowTest.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using MenuTest = FlowTest;

TEST_F(MenuTest, TheListOpensAtTheLastStageAndLocksWhatLiesBeyond) {
    StartAtMenu(42);
    // Both edges of the visible window are pinned: 31 and 43 are shown, while 30 and 44, one step
    // further on either side, are not.
    EXPECT_THAT(State().Texts, IsSupersetOf({"31", "43"}));
    EXPECT_THAT(State().Texts, Not(Contains("30")));
    EXPECT_THAT(State().Texts, Not(Contains("44")));
    EXPECT_THROW(EnterStage(44), drive::DriveError);

    Game().Scroll({360, 700}, 200);
    Game().Wait(2);
    EnterStage(2);
    EXPECT_EQ(State().World.Stage, 2);
    // The saved index counts from zero, so stage 2 is stored as 1.
    EXPECT_EQ(User().Personal().LastPlayedStageIndex(), 1);
}

TEST_F(MenuTest, LinksSaySoWhenTheyHaveNoAddress) {
    StartAtMenu();
    Tap("UIMainMenuPanel/ShareBtn");
    Tap("UIMainMenuPanel/MoregameBtn");
    Game().Wait(0.5);
    // Two taps must raise two toasts with the same words, both still up after half a second.
    EXPECT_THAT(State().Texts, Contains("This link hasn’t been set up yet.").Times(2));
    EXPECT_THAT(Game().TheDevice().OpenedUrls, IsEmpty());

    Set("links.share", "https://example.org/orvalin");
    Set("links.more_games", "https://example.org/more");
    StartAtMenu();
    Tap("UIMainMenuPanel/ShareBtn");
    Tap("UIMainMenuPanel/MoregameBtn");
    Game().Wait(0.5);
    // Only the end of the copied text is fixed: the link has to stand on a line of its own after
    // whatever words come first.
    EXPECT_THAT(Game().TheDevice().Clipboard, EndsWith("\nhttps://example.org/orvalin"));
    EXPECT_THAT(State().Texts, Contains("Link copied. Send it to a friend!"));
    EXPECT_THAT(Game().TheDevice().OpenedUrls, ElementsAre("https://example.org/more"));
}

TEST_F(MenuTest, AFourthToastTakesThePlaceOfTheOldest) {
    StartAtMenu();
    for (const char* message : {"one", "two", "three", "four"})
        screens::Scene().TheUIMainMenuPanel->ShowNotifyMessage(message);
    Game().Wait(2);
    EXPECT_THAT(State().Texts, IsSupersetOf({"two", "three", "four"}));
    EXPECT_THAT(State().Texts, Not(Contains("one")));
    // The centres must lie more than 90 apart, so toasts piled on one spot fail here.
    EXPECT_LT(Game().CenterOf("UICommonNotificationRoot/Region#0").y + 90,
              Game().CenterOf("UICommonNotificationRoot/Region#1").y);
    Game().Wait(2);
    EXPECT_FALSE(Has("UICommonNotificationRoot/Region"));
}

TEST_F(MenuTest, TheCounterJumpsOnceWhenTheFirstCoinLands) {
    StartAtMenu();
    const SceneObject& flying = *screens::Scene().UserRewardRoot;
    screens::GrantGold(1250, Vec2{0, -3});
    screens::GrantItem("ITM002", 5, Vec2{0, -3});
    Game().Wait(0.5);
    // The two grants put twelve objects in flight together, and the counter still shows the
    // starting gold while they travel.
    EXPECT_EQ(flying.ChildCount(), 10 + 2);
    EXPECT_THAT(State().Texts, Contains(framework::NumberText(Constant::AppStartGoldQuantity)));

    Await("the landing", [&] { return flying.ChildCount() == 0; });
    EXPECT_THAT(State().Texts, Contains(framework::NumberText(Constant::AppStartGoldQuantity + 1250)));
    // The gain is announced once for the whole 1250, not once for each coin that lands.
    EXPECT_THAT(State().Texts, Contains("+1,250").Times(1));
    Game().Wait(2);
    EXPECT_THAT(State().Texts, Not(Contains("+1,250")));
}

TEST_F(MenuTest, FreeGoldIsOfferedOnceAfterBothLaddersAreDone) {
    StartAtMenu();
    EXPECT_FALSE(Has("UIMainMenuPanel/ADFreeGoldBtn"));
    User().Service().SetSequentialRewardDay(3);
    User().Service().SetParadeRewardDay(5);
    Restart();
    Ready();
    EXPECT_FALSE(Has("UIMainMenuPanel/ParadeRewardBtn"));
    Tap("UIMainMenuPanel/ADFreeGoldBtn");
    FinishVideo();
    EXPECT_EQ(Gained(), GoodsIn("SHOP01"));

    Restart();
    Ready();
    EXPECT_FALSE(Has("UIMainMenuPanel/ADFreeGoldBtn"));
}

TEST_F(MenuTest, WithoutAdsTheMenuTakesTheBannersPlaceFromTheStart) {
    StartAtMenu();
    const float withBanner = Game().CenterOf("UIMainMenuPanel/SettingBtn").y;
    User().SetLogValue(Constant::InventoryItemLogID_RemoveADS, 1);
    Restart();
    Ready();
    // Measured against the position found with the banner, so the case depends on the shift of 89
    // and not on where the button sits.
    EXPECT_NEAR(Game().CenterOf("UIMainMenuPanel/SettingBtn").y, withBanner - 89, 0.01);
    EXPECT_FALSE(Has("UIMainMenuPanel/RemoveADBtn"));
}

}  // namespace
}  // namespace orvalin
