/*
 * Covers the popups that end a game: the won stage, the lost stage and the endless game. The cases
 * lay out a small map, shoot until it is won or give it up, and then leave the result by its
 * buttons, by Back, by a video or by a restart. Coins, gifts and events are checked afterwards,
 * since a result pays and animates over several seconds and can be left in the middle of it.
 */
#include <malloc.h>

#include "board/game/GameManager.hpp"
#include "data/tables/DataManager.hpp"
#include "drive/ObjectPath.hpp"
#include "flows/FlowTest.hpp"
#include "framework/text/NumberText.hpp"
#include "platform/local/LocalFaults.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Set on the game by hand, so the payout is known without having to hit any coins.
constexpr int kCoins = 4;

class ResultsTest : public FlowTest {
protected:
    // The coin count is set after the map has started and before the shot that wins, because the
    // result pays what has been collected by then.
    void Win(int stage) {
        StartOnMap(stage, kWonByOneShot);
        board::GameManager::Instance().CollectCoinCount = kCoins;
        ShootUntil("UIGameResultSuccessPanel");
    }

    /// Leaves the player on the failed result, past the gift that opens over it.
    void Lose() {
        StartOnMap(7, kLostInTwoShots);
        GiveUp();
        AwaitPopup("UIParadeRewardPanel");
        Game().Back();
        AwaitPopup("UIGameResultFailurePanel");
    }
};

TEST_F(ResultsTest, TheCoinsArePaidOnceHoweverEarlyThePlayerLeaves) {
    // Leaves at once, by a new start, at two moments while the result is up, and not at all.
    const std::function<void()> ways[] = {
        [&] { Game().Back(); },
        [&] { Start(); },
        [&] { Game().Wait(1.6), Tap("UIGameResultSuccessPanel/NextBtn"); },
        [&] { Game().Wait(2.3), Tap("UIGameResultSuccessPanel/CloseBtn"); },
        [&] { Game().Wait(8); },
    };
    for (const auto& leave : ways) {
        // The game is stopped before its data folder is deleted, and every way begins with a fresh
        // save. Otherwise the second way would find 8 coins gained instead of 4.
        Kill();
        std::filesystem::remove_all(NextOptions.DataFolder);
        Win(7);
        leave();
        // Long enough for a second, late payment to show up.
        Game().Wait(8);
        EXPECT_EQ(Gained()[0], kCoins);
        EXPECT_THAT(State().Texts, Contains(framework::NumberText(User().Gold())));
    }
}

TEST_F(ResultsTest, CoinsCountUpToTheirNumberHoweverMany) {
    // No float holds it.
    constexpr int kMost = std::numeric_limits<int>::max();
    StartOnMap(7, kWonByOneShot);
    board::GameManager::Instance().CollectCoinCount = kMost;
    ShootUntil("UIGameResultSuccessPanel");
    Game().Wait(3);
    // The number needs 31 bits and a float keeps 24, so a count that ended on a float would reach
    // 2147483648 and not this text.
    EXPECT_THAT(State().Texts, Contains(framework::CountText(kMost)));
}

TEST_F(ResultsTest, VideoGoldIsPaidForOneWatchedVideoAResult) {
    Win(7);
    Game().Wait(5);
    Tap("UIGameResultSuccessPanel/ADGoldBtn");
    // A video that is broken off pays nothing and leaves the offer open for another try.
    FinishVideo(false);
    EXPECT_EQ(Gained()[0], kCoins);

    Game().Wait(1);
    Tap("UIGameResultSuccessPanel/ADGoldBtn");
    FinishVideo();
    Game().Wait(1);
    // After the paid video this tap must not start another: the result stays on top, and the gold
    // and the event are counted once.
    Tap("UIGameResultSuccessPanel/ADGoldBtn");
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UIGameResultSuccessPanel");
    EXPECT_EQ(Gained()[0], kCoins + GoodsIn("SHOP01")[0]);
    EXPECT_THAT(Events(), Contains("reward3_gold10").Times(1));
}

TEST_F(ResultsTest, AShopThatTheResultOpenedOverEndsWithTheGame) {
    StartOnMap(7, "12 | . . . . . 1 . . . . .");
    Shoot(0);
    // Tapped while the shot is still under way, so that the shop is already open when the result
    // arrives.
    Game().Tap("UIGameMainPanel/GoldBtn");
    AwaitPopup("UIGameResultSuccessPanel");
    // Without the shop among the popups, the single Back below would prove nothing about closing
    // it.
    ASSERT_THAT(State().Popups, testing::Contains("UIShopPopupPanel"));
    Game().Back();
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(ResultsTest, TheLastStageIsFollowedByTheFirst) {
    // The stage count is read from the game's tables before Win runs, so the game has to be
    // started beforehand.
    Start();
    Win(static_cast<int>(data::DataManager::Instance().RawStageDataCollection.DataArray.size()));
    Game().Wait(2);
    Tap("UIGameResultSuccessPanel/NextBtn");
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_EQ(State().World.Stage, 1);
}

TEST_F(ResultsTest, AnInterstitialComesBetweenStagesAndBeforeTheMenu) {
    Set("ads.interstitial", "true");
    // Stage 8 gets an easy map as well, since the case goes on to win it after the first
    // interstitial.
    SetMap(8, kWonByOneShot);
    Win(7);
    Game().Wait(2);
    Tap("UIGameResultSuccessPanel/NextBtn");
    FinishVideo(false);
    ShootUntil("UIGameResultSuccessPanel");
    EXPECT_EQ(State().World.Stage, 8);
    Game().Back();
    AwaitPopup("LocalAd");
    EXPECT_EQ(State().Scene, "Main");
}

TEST_F(ResultsTest, ALostStageIsRetriedAndTheGiftsTakeTurns) {
    Lose();
    Tap("UIGameResultFailurePanel/RetryBtn");
    GiveUp();
    AwaitPopup("UISequentialRewardPanel");
    Game().Back();
    Tap("UIGameResultFailurePanel/MainBtn");
    EXPECT_EQ(State().Scene, "Main");
    // Stage 7 was lost twice, so only the six before it count as cleared.
    EXPECT_EQ(User().ClearedStageCount(), 6);
}

TEST_F(ResultsTest, ANegativePlayCountOpensNoGift) {
    // Lose cannot be used here, as it waits for the very gift that must not appear.
    StartOnMap(7, kLostInTwoShots);
    User().GamePlayCount = -1;
    GiveUp();
    AwaitPopup("UIGameResultFailurePanel");
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UIGameResultFailurePanel");
}

TEST_F(ResultsTest, TheVideoRetryKeepsTheResultUntilTheVideoWasWatched) {
    Lose();
    // Loading fails from here on. The first tap still plays a video, but the second finds none and
    // must leave both the result and the lost board in place.
    platform::LocalFaults::Instance().AdLoad = true;
    Tap("UIGameResultFailurePanel/ADRetryBtn");
    FinishVideo(false);
    Tap("UIGameResultFailurePanel/ADRetryBtn");
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UIGameResultFailurePanel");
    EXPECT_THAT(State().World.Bricks, Not(IsEmpty()));

    platform::LocalFaults::Instance().AdLoad = false;
    // Leaves time for a video to be loaded again once loading works.
    Game().Wait(30);
    Tap("UIGameResultFailurePanel/ADRetryBtn");
    FinishVideo();
    Ready();
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_EQ(State().World.Bricks.size(), 5) << "the brick and four lasers";
}

TEST_F(ResultsTest, AVideoRetryOutlivedByItsResultDoesNothing) {
    // Freed memory is scribbled over, so that a call into the destroyed panel misbehaves rather than reading what the
    // panel left behind.
    mallopt(M_PERTURB, 0xA5);
    // A shared pointer calls its deleter even when it holds null, so the setting is undone however
    // the case ends.
    const std::shared_ptr<void> unscribble(nullptr, [](void*) { mallopt(M_PERTURB, 0); });
    Lose();
    Tap("UIGameResultFailurePanel/ADRetryBtn");
    // The panel goes while its video is still running, so the video's end comes back to a result
    // that no longer exists.
    drive::FindActive("UIGameResultFailurePanel")->Destroy();
    FinishVideo();
    Game().Wait(1);
    EXPECT_THAT(Events(), Not(Contains("Retry_ad")));
    EXPECT_EQ(State().World.Bricks.size(), 1u) << "the lost board stays";
}

TEST_F(ResultsTest, AnEndlessGameKeepsItsBestScoreAcrossARestart) {
    StartAtMenu();
    Tap("UIMainMenuPanel/InfinityModeBtn");
    GiveUp();
    AwaitPopup("UIGameInfinityResultPanel");
    // A copy, because the retry starts a new game and resets the turn.
    const drive::WorldState world = State().World;
    ASSERT_GT(world.Score, 0);

    Tap("UIGameInfinityResultPanel/RetryBtn");
    Ready();
    EXPECT_EQ(State().World.Turn, 0);
    EXPECT_THAT(State().Texts, Contains(framework::NumberText(world.Score)));

    Restart();
    EXPECT_EQ(User().BestScore(), world.Score);
    // The running turn counts from zero and the saved best from one: a game given up on turn 3 is
    // saved as 4.
    EXPECT_EQ(User().BestTurn(), world.Turn + 1);
}

}  // namespace
}  // namespace orvalin
