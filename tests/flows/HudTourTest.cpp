/*
 * Walks through one whole run of screens, from the lessons over a stage to the end of an endless
 * game, once for each phone in the list at the end, and takes a screenshot at each stop. The Visit
 * methods build on each other: each picks up the game where the last one left it, so their order
 * in the test matters.
 */
#include "engine/scene/Time.hpp"
#include "flows/HudFlowTest.hpp"
#include "screens/hud/CurrentGame.hpp"
#include "shell/Screens.hpp"

namespace orvalin {
namespace {

using namespace screens;

struct Phone {
    const char* Name;
    Vec2 Size;
    const char* Locale;
    bool HasBanner = true;

    // Lets GoogleTest print the phone's name instead of its raw bytes.
    friend void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.Name; }
};

/// Visits every screen of a game. It fails where a control is out of reach, or a text or a picture is missing.
class HudTourTest : public HudFlowTest, public testing::WithParamInterface<Phone> {
protected:
    // The options apply to the next start, so they are set here, before the test calls Start().
    HudTourTest() {
        NextOptions.Size = GetParam().Size;
        NextOptions.Locale = GetParam().Locale;
    }

    void Look(std::string_view name, double afterSeconds) {
        Game().Wait(afterSeconds);
        Screenshot(fmt::format("hud-{}-{}", GetParam().Name, name));
    }

    void VisitLessons() {
        AwaitPopup("UIGameIntroHelpPanel");
        if (!GetParam().HasBanner) RemoveAds();
        Look("intro", 1.2);
        Game().Back();
        for (const int stage : {3, 5}) {
            Play(stage);
            // Closing a page may bring up the next, so this goes on until no popup is left and
            // numbers the pictures by page.
            for (int page = 0; !TopPopup().empty(); ++page) {
                Look(fmt::format("help-{}-{}", stage, page), 0.8);
                Tap("UIGameItemHelpPanel/CloseBtn");
            }
        }
    }

    void VisitAimingControls() {
        Look("first-chance", 1);
        TapHud("FirstChanceBtn");
        WatchVideo();
        Look("ball-shower", 1);
        CurrentGame().OnEndGetMana(7);
        UseItem(kIronBarItem);
        // Taps without UseItem, which would wait until the effect is over. The picture is to catch
        // it after 0.12 seconds.
        TapHud("UseBtn#1");
        Look("item", 0.12);
        // Takes away the whole starting stock, so the next use opens the purchase popup.
        User().AddGameItem(GameItemID(kHalveItem), -Constant::GameItemAppStartCount);
        UseItem(kHalveItem);
        Look("purchase", 0);
        Tap("UIGameItemPurchasePanel/CloseBtn");
        WasteTurn();
        Look("aiming", 0.5);
        TapHud("ImpactBallBtn");
        Look("impact", 0.8);
    }

    void VisitVolleyControls() {
        Shoot(85);
        Await("the speed-up", [] { return Time::Scale() > 1; });
        Look("speed-up", 0.5);
        TapHud("UndoTurnBtn");
        Look("undo", 0.6);
        Shoot(20);
        Look("volley", 1.5);
        TapHud("PauseBtn");
        Look("pause", 0.5);
        Tap("UIGamePausePopupPanel/GotoMainBtn");
        Look("leave", 0.5);
        // Declines to leave, so that the pause popup is there to resume from.
        Tap("UIGameTemplatePopupPanel/NoBtn");
        Tap("UIGamePausePopupPanel/ResumeBtn");
    }

    // Loses twice in one game: the first loss offers a video, the second gold. Closing that offer
    // leads to the result panel that the test ends on.
    void VisitEndOfEndlessGame() {
        WasteTurn();
        Look("endless", 0.5);
        LoseGame();
        Look("last-chance-video", 0);
        Tap("UIGameLastChancePanel/AdLastChanceBtn");
        WatchVideo();
        LoseGame();
        Look("last-chance-gold", 0);
        Tap("UIGameLastChancePanel/CloseBtn");
    }

    static void RemoveAds() {
        User().SetLogValue(Constant::InventoryItemLogID_RemoveADS, 1);
        shell::Screens::Instance().ForceSetupFromRemoveADItem();
    }
};

TEST_P(HudTourTest, EveryControlIsInReach) {
    Start();
    VisitLessons();
    Play(kSturdyStage);
    VisitAimingControls();
    VisitVolleyControls();
    PlayEndless();
    VisitEndOfEndlessGame();
    EXPECT_EQ(TopPopup(), "UIGameInfinityResultPanel");
    // The menu's set-up notes a wide screen in two lines at this level.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf("찌그러트리자", testing::StartsWith("scaleFactor"))));
}

INSTANTIATE_TEST_SUITE_P(Phones, HudTourTest,
                         testing::Values(Phone{"reference", {720, 1280}, "en_US"}, Phone{"tall", {1080, 2400}, "de_DE"},
                                         Phone{"wide", {1536, 2048}, "ru_RU"},
                                         Phone{"no_banner", {720, 1280}, "th_TH", false},
                                         Phone{"tall_no_banner", {1080, 2400}, "ja_JP", false}),
                         [](const auto& each) { return each.param.Name; });

}  // namespace
}  // namespace orvalin
