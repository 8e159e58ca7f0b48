/*
 * Covers the popups that come over a running game: tutorial, help pages, preview, pause and the
 * last chance after a loss. Besides the popups themselves, the tests watch what lies behind them,
 * above all the time scale, the flying balls and the input block, because a popup that restores
 * these wrongly leaves a game frozen or too fast. Suspend and Resume stand in for the app going to
 * the background and coming back.
 */
#include "data/constant/Board.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Save.hpp"
#include "engine/scene/Time.hpp"
#include "flows/HudFlowTest.hpp"
#include "platform/local/LocalFaults.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/ingame/UIGamePreviewPanel.hpp"

namespace orvalin {
namespace {

using namespace screens;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Does nothing in advance, because the first test needs the tutorial still open.
class TutorialTest : public HudFlowTest {};

TEST_F(TutorialTest, TryingTheAimIsTheFirstShot) {
    const std::string hint = "Drag to aim, release to shoot!";
    Start();
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_TRUE(Shows(hint));
    EXPECT_TRUE(Has("IntroHelpLine"));

    Game().Suspend();
    Game().Resume();
    // Taps beside the shot itself, on the lesson and on two HUD buttons, must neither fire a ball
    // nor open another popup.
    for (const char* beside : {"UIGameIntroHelpPanel/Step", "UIGameMainPanel/PauseBtn", "UIGameMainPanel/GoldBtn"}) {
        Game().Tap(beside);
    }
    EXPECT_EQ(State().World.State, "AllBallReady");
    EXPECT_THAT(State().Popups, ElementsAre(StartsWith("UIGameIntroHelpPanel")))
        << "neither pauses nor ends the lesson";

    Shoot(30);
    Game().Wait(0.3);
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_FALSE(Has("IntroHelpLine"));
    EXPECT_FALSE(Shows(hint));
    // Takes the direction from the firing point to the first ball while it is still on its first
    // straight stretch. Angles count from straight up, so a shot at 30 has to measure 30 within
    // half a degree.
    const Vec2 flown = State().World.Flying.at(0) - CurrentGame().BallFirePoint;
    EXPECT_NEAR(SignedAngle(flown, {0, 1}), 30, 0.5);
}

TEST_F(TutorialTest, HelpPagesTurnAndLeaveTheirControlsInView) {
    StartPastTutorial();
    const std::pair<int, std::vector<std::string>> lessons[] = {
        {3, {"Collect mana", "Impact ball"}},
        {5, {"Halve", "Lasers", "Iron bar", "Thunderbolt"}},
    };
    for (const auto& [stage, titles] : lessons) {
        Play(stage);
        for (const std::string& title : titles) {
            EXPECT_TRUE(Shows(title)) << title;
            Tap("UIGameItemHelpPanel/CloseBtn");
        }
        EXPECT_THAT(State().Popups, IsEmpty());
        EXPECT_TRUE(Has("UIGameMainPanel/UseBtn"));
        EXPECT_FALSE(Has("UIGameMainPanel/FirstChanceBtn"));
        // The impact ball's button is there after the lesson of stage 3, but not on stage 5.
        EXPECT_EQ(Has("UIGameMainPanel/ImpactBallBtn"), stage == 3);
    }
}

// Shows the preview by hand over a board that is already there. Back does not close it; only the
// board's signal does, and with a delay, so the panel is still on top right after the call and
// gone two seconds later, its brick pictures with it.
TEST_F(TutorialTest, ThePreviewStaysUntilTheBoardIsReady) {
    StartPastTutorial();
    Play(kSturdyStage);
    const Handle<UIGamePreviewPanel> preview = Hud().TheUIGamePreviewPanel;
    ShowPopup(preview);
    EXPECT_EQ(preview->PreviewContentRTTrans->ChildCount(), State().World.Bricks.size());
    Game().Wait(1);
    Game().Back();
    preview->OnAllBlockReady();
    Screenshot("preview");
    EXPECT_EQ(TopPopup(), "UIGamePreviewPanel");

    Game().Wait(2);
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_EQ(preview->PreviewContentRTTrans->ChildCount(), 0);
}

class PauseTest : public HudFlowTest {
protected:
    PauseTest() {
        StartPastTutorial();
        Play(kSturdyStage);
    }

    // Waits for the speed-up so that the time scale differs from 1. Otherwise a resume that always
    // went back to normal speed would go unnoticed.
    void PauseFastVolley() {
        Shoot(85);
        Await("the speed-up", [&] { return Time::Scale() > 1; });
        TapHud("PauseBtn");
    }
};

TEST_F(PauseTest, HoldsTheVolleyAndResumesAtItsSpeed) {
    PauseFastVolley();
    Tap("UIGamePausePopupPanel/SFXToggle");
    EXPECT_FALSE(User().IsSFX());
    // Kept as a copy and compared exactly: with time stopped, no ball may move while the player
    // goes through the dialogs.
    const std::vector<Vec2> balls = State().World.Flying;

    Tap("UIGamePausePopupPanel/GotoMainBtn");
    Tap("UIGameTemplatePopupPanel/NoBtn");
    EXPECT_EQ(TopPopup(), "UIGamePausePopupPanel");
    EXPECT_EQ(State().World.Flying, balls);

    Tap("UIGamePausePopupPanel/ResumeBtn");
    EXPECT_EQ(State().TimeScale, Constant::GameSpeedUpScales[0]);
}

TEST_F(PauseTest, RetryStartsAfreshAtNormalSpeedWithTheAimingControls) {
    const std::vector<drive::BrickState> bricks = State().World.Bricks;
    PauseFastVolley();
    Tap("UIGamePausePopupPanel/RetryBtn");
    Ready();
    EXPECT_EQ(State().TimeScale, 1);
    EXPECT_EQ(State().World.Bricks.size(), bricks.size());
    EXPECT_EQ(Hud().ScoreText->Text(), "0");
    // The recall button belongs to a volley and the offer of balls to aiming, so these two texts
    // show which set of controls is up.
    EXPECT_FALSE(Shows("Recall balls"));
    EXPECT_TRUE(Shows("+50 balls"));

    PlayEndless();
    WasteTurn();
    EXPECT_EQ(Hud().InfinityModeTurnText->Text(), "2");
    Game().Back();
    Tap("UIGamePausePopupPanel/RetryBtn");
    Ready();
    // A retry keeps the mode and starts the turns over, from 2 back to 1.
    EXPECT_EQ(State().World.Mode, "Infinity");
    EXPECT_EQ(Hud().InfinityModeTurnText->Text(), "1");
}

TEST_F(PauseTest, AGameThatStartsBehindThePauseWaitsForIt) {
    PlayEndless();
    Game().Back();
    Ready();
    // The Back key arrives while a finger still holds the retry button. A second later the pause
    // must be on top with time stopped, and the next Back has to set time going again.
    Game().Press(Game().CenterOf("UIGamePausePopupPanel/RetryBtn"));
    Input::Instance().Post(Key::Back);
    Game().Release();
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UIGamePausePopupPanel");
    EXPECT_EQ(State().TimeScale, 0);
    Game().Back();
    EXPECT_EQ(State().TimeScale, 1);
}

TEST_F(PauseTest, TheMenuButtonLeavesAfterAYes) {
    PauseFastVolley();
    Tap("UIGamePausePopupPanel/GotoMainBtn");
    Tap("UIGameTemplatePopupPanel/YesBtn");
    EXPECT_EQ(State().Scene, "Main");
    // The volley was sped up and then paused. Neither speed may follow the player to the menu.
    EXPECT_EQ(State().TimeScale, 1);
    EXPECT_THAT(State().World.Bricks, IsEmpty());
    EXPECT_FALSE(Has("UIGameMainPanel") || Has("UIGamePausePopupPanel") || Has("UIGameTemplatePopupPanel"));
}

// The pause opens over the purchase popup, so leaving has two popups to clear. The gold counter
// lifted for the purchase has to go down as well.
TEST_F(PauseTest, LeavingClosesThePopupThatTheBackgroundPausedOver) {
    WasteTurn();
    User().AddGameItem(GameItemID(kHalveItem), -Constant::GameItemAppStartCount);
    UseItem(kHalveItem);
    ASSERT_EQ(TopPopup(), "UIGameItemPurchasePanel");
    Game().Suspend();
    Game().Resume();
    Tap("UIGamePausePopupPanel/GotoMainBtn");
    Tap("UIGameTemplatePopupPanel/YesBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UIDailyRewardPanel"));
    EXPECT_FALSE(Hud().GoldBtnCanvas->Object().IsActive());
}

// Goes away at different moments. An idle game is paused, while a running ad, blocked input and an
// open shop are left as they are.
TEST_F(PauseTest, TheBackgroundPausesUnlessTheGameIsBusyOrWaiting) {
    const auto goAwayAndReturn = [&] {
        Game().Suspend();
        Game().Resume();
        return TopPopup();
    };
    // The first trip opens the pause, and the second finds it already open.
    goAwayAndReturn();
    EXPECT_EQ(goAwayAndReturn(), "UIGamePausePopupPanel");
    Game().Back();
    EXPECT_EQ(State().TimeScale, 1) << "a second pause must not store the stopped time";

    TapHud("FirstChanceBtn");
    AwaitPopup("LocalAd");
    goAwayAndReturn();
    EXPECT_FALSE(Has("UIGamePausePopupPanel"));
    FinishVideo();
    EXPECT_EQ(goAwayAndReturn(), "") << "input is blocked while the balls arrive";

    TapHud("BallChangeBtn");
    EXPECT_THAT(goAwayAndReturn(), StartsWith("UIShopPopupPanel"));
}

TEST_F(PauseTest, APauseJustBeforeADirectorDoesNotFreezeTheGame) {
    // The first stage blocks input for a second of game time, from a few frames after it was asked for.
    LeaveForStage(0, true);
    // Opens the pause in the few frames before the block sets in. The help page can only follow if
    // game time runs again, since the block is measured in it.
    Game().Back();
    ASSERT_EQ(TopPopup(), "UIGamePausePopupPanel");
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_EQ(State().TimeScale, 1);
}

class LastChanceTest : public HudFlowTest {
protected:
    LastChanceTest() {
        StartPastTutorial();
        Play(kSturdyStage);
    }

    // Returns the visible offers in a fixed order, so comparing with a single name also proves
    // that the others are hidden.
    static std::vector<std::string> Offers() {
        std::vector<std::string> offers;
        for (const char* name : {"AdLastChanceBtn", "GoldDiscountLastChanceBtn", "GoldLastChanceBtn"}) {
            if (Has(fmt::format("UIGameLastChancePanel/{}", name))) offers.emplace_back(name);
        }
        return offers;
    }

    void Take(const std::string& offer) {
        EXPECT_THAT(Offers(), ElementsAre(offer));
        Tap("UIGameLastChancePanel/" + offer);
    }

    void ExpectGameGoesOn() {
        Ready();
        EXPECT_THAT(State().Popups, IsEmpty());
        EXPECT_EQ(State().World.State, "AllBallReady");
    }
};

// Each loss in the same game moves on to the next offer: video, discount, full price.
TEST_F(LastChanceTest, OffersAVideoThenTheDiscountThenTheFullPrice) {
    // A stage would run out of bricks.
    PlayEndless();
    LoseGame();
    Take("AdLastChanceBtn");
    FinishVideo();
    ExpectGameGoesOn();

    for (const auto& [offer, price] : {std::pair{"GoldDiscountLastChanceBtn", Constant::LastChanceGoldDiscountQuantity},
                                       std::pair{"GoldLastChanceBtn", Constant::LastChanceGoldQuantity}}) {
        LoseGame();
        // With gold equal to the price the tap leads to the shop, and the offer stays for another
        // try. With one more it goes through and leaves 1.
        SetGold(price);
        Take(offer);
        AwaitPopup("UIShopPopupPanel");
        Game().Back();

        SetGold(price + 1);
        Take(offer);
        EXPECT_EQ(State().Gold, 1);
        ExpectGameGoesOn();
    }
    // One video and two payments in gold make three chances taken.
    EXPECT_EQ(User().LastPlayRecordInfo.LastChanceRealLogCount, 3);
}

// The day's video is used up on one stage, so the next stage begins with the discount. The endless
// mode keeps its own count and still offers a video.
TEST_F(LastChanceTest, TheVideoIsOfferedOnceADayInEachMode) {
    LoseGame();
    Take("AdLastChanceBtn");
    FinishVideo();
    Play(kSturdyStage + 1);
    LoseGame();
    EXPECT_THAT(Offers(), ElementsAre("GoldDiscountLastChanceBtn"));
    SetGold(Constant::LastChanceGoldDiscountQuantity + 1);
    Take("GoldDiscountLastChanceBtn");

    Play(kSturdyStage);
    PlayEndless();
    LoseGame();
    Take("AdLastChanceBtn");
    FinishVideo();
    ExpectGameGoesOn();
}

TEST_F(LastChanceTest, AFailedVideoKeepsTheOfferAndBackGivesUp) {
    LoseGame();
    platform::LocalFaults::Instance().AdDisplay = true;
    Take("AdLastChanceBtn");
    Game().Wait(1);
    // The background must not put a pause over the last chance, and the failed video must not use
    // up the day's one.
    Game().Suspend();
    Game().Resume();
    EXPECT_THAT(State().Popups, ElementsAre("UIGameLastChancePanel"));
    EXPECT_FALSE(User().DidNormalLastChanceAdsToday());

    Game().Back();
    EXPECT_TRUE(Has("UIGameResultFailurePanel"));
    EXPECT_FALSE(Has("UIGameLastChancePanel"));
}

}  // namespace
}  // namespace orvalin
