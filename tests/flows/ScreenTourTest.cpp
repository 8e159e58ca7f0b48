/*
 * Walks one running game through its screens on a simulated phone and audits each stop for text
 * and layout faults. The parameter picks the locale, the screen size and whether there is a
 * banner. `Look` does the checking: it waits, takes a screenshot, reports the faults of the top
 * screen and collects the text keys seen there. The `Visit` methods share a single game, so each
 * starts from the screen and the player data that the one before it left, and their order matters.
 * At the end the collected keys are compared with the localization table.
 */
#include "board/game/GameManager.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "drive/ObjectPath.hpp"
#include "engine/scene/Time.hpp"
#include "flows/HudFlowTest.hpp"
#include "flows/ScreenAudit.hpp"
#include "loopback/LoopbackServer.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/firstrun/UIMigrationReferrerPanel.hpp"
#include "screens/firstrun/UITermsPanel.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/ingame/UIGamePreviewPanel.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/rewards/UIDailyRewardPanel.hpp"
#include "screens/settings/UIRatingPanel.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"
#include "screens/settings/UISettingPanel.hpp"
#include "shell/Screens.hpp"

namespace orvalin {
namespace {

using namespace screens;

// The shapes are 9:16, 9:20 and 3:4, so layouts are tried on a common, a very narrow and a nearly
// square screen.
constexpr Vec2 kReference{720, 1280};
constexpr Vec2 kTall{1080, 2400};
constexpr Vec2 kWide{1536, 2048};

/// Reminders and shared links, which the system shows.
const std::set<std::string> kKeysOfNoScreen{"GAME_TITLE", "PUSH_01",    "PUSH_02",   "PUSH_03",
                                            "RELEASE_01", "RELEASE_02", "RELEASE_03"};

// One parameter of the tour. `Name` becomes part of the test's name and of the screenshot names,
// so it must be unique and hold letters, digits and underscores alone, as GoogleTest demands.
struct Phone {
    const char* Name;
    const char* Locale;
    Vec2 Size = kReference;
    bool HasBanner = true;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.Name; }
};

// A row that stops after the locale keeps the defaults: the reference size, with a banner. The
// last five rows vary the shape or the banner and stay in English.
const Phone kPhones[] = {
    {"en", "en_US"},
    {"ja", "ja_JP"},
    {"ko", "ko_US"},
    {"zhs", "zh_CN"},
    {"zht", "zh_TW"},
    {"fr", "fr_FR"},
    {"pt", "pt_BR"},
    {"de", "de_DE"},
    {"es", "es_ES"},
    {"ru", "ru_RU"},
    {"it", "it_IT"},
    {"th", "th_TH"},
    {"id", "id_ID"},
    {"vi", "vi_VN"},
    {"tall", "en_US", kTall},
    {"wide", "en_US", kWide},
    {"no_banner", "en_US", kReference, false},
    {"tall_no_banner", "en_US", kTall, false},
    {"wide_no_banner", "en_US", kWide, false},
};

/// Visits every screen, popup and sheet, and proofreads each (see `ScreenAudit`).
class ScreenTourTest : public HudFlowTest, public testing::WithParamInterface<Phone> {
protected:
    // The two stages must follow each other, because `VisitStageResults` wins the first and
    // reaches the second through the button for the next stage.
    static constexpr int kEasyStage = 7;
    static constexpr int kHopelessStage = 8;

    // Prepares what the first start reads: rendering, screen, locale, settings and the maps of
    // both rigged stages. Nothing runs yet; `VisitMenu` starts the game.
    ScreenTourTest() {
        NextRendering = drive::Rendering::Real;
        NextOptions.Size = GetParam().Size;
        NextOptions.Locale = GetParam().Locale;
        Set("ads.interstitial", "false");
        Set("ads.gdpr", "true");
        SetMap(kEasyStage, kWonByOneShot);
        SetMap(kHopelessStage, kLostInTwoShots);
    }

    // Names the object to audit. A popup covers the rest, so it wins; then comes the menu; in a
    // game it is the help text on the board if there is one, otherwise the HUD.
    std::string TopScreen() {
        if (!TopPopup().empty()) return TopPopup();
        if (State().Scene == "Main") return "UIMainMenuPanel";
        // The board's only words lie just below the HUD.
        return Has("Stage1HelpText") ? "Stage1HelpText" : "UIGameMainPanel";
    }

    // The wait decides which moment is audited, so callers pass a longer one for slow screens and
    // a shorter one for brief sights. Faults are added as non-fatal failures, so one run reports
    // those of the whole tour. The counter keeps the pictures in visiting order, as in
    // "tour-en-01-menu".
    void Look(std::string_view name, double afterSeconds = 0.7) {
        Game().Wait(afterSeconds);
        Screenshot(fmt::format("tour-{}-{:02}-{}", GetParam().Name, ++_looks, name));
        ScreenAudit audit = ScreenAudit::Of(*drive::FindActive(TopScreen()));
        for (const std::string& fault : audit.Faults) ADD_FAILURE() << name << ": " << fault;
        _seenKeys.merge(audit.Keys);
    }

    /// Opens something with a tap, looks at it and goes back.
    void Peek(std::string_view name, std::string_view button) {
        Tap(button);
        Look(name);
        Game().Back();
    }

    // For popups that are opened directly rather than by a button. It closes the popup itself
    // instead of pressing Back.
    template <class Popup>
    void Peek(std::string_view name, const Handle<Popup>& popup) {
        ShowPopup(popup);
        Look(name);
        popup->Close();
    }

    // Stars and the record of removed ads are written first, and the restart then builds the menu
    // from them. Without that record a phone listed without a banner would still be toured as one
    // with ads.
    void VisitMenu() {
        StartAtMenu(kSturdyStage - 1);
        User().AddStars(26);
        if (!GetParam().HasBanner) User().SetLogValue(Constant::InventoryItemLogID_RemoveADS, 1);
        Restart();
        Ready();
        Look("menu");
        // These messages are shown by key, without staging the situations that raise them. The
        // extra three seconds let one toast go before the next is looked at.
        for (const char* key : {"COMMON_40", "LINK_NOT_SET", "LINK_FAILED", "LINK_COPIED"}) {
            Scene().TheUIMainMenuPanel->ShowNotifyLocKey(key);
            Look("toast");
            Game().Wait(3);
        }
        // With no popup open, Back asks whether to quit; a second Back dismisses the question.
        Game().Back();
        Look("exit");
        Game().Back();
        Peek("rating", Scene().TheUIRatingPanel);
    }

    // Leaves the settings open, since `VisitCloudSave` goes on from there.
    void VisitSettings() {
        Tap("UIMainMenuPanel/SettingBtn");
        Look("settings");
        Peek("language", "UISettingPanel/LanguageBtn");
        Peek("support", "UISettingPanel/CSBtn");
        Peek("ad-privacy", "UISettingPanel/PrivacySettingsBtn");

        // Looks before scrolling, so the first picture shows the top of the list and the later
        // ones show what lies further down.
        Tap("UISettingPanel/HelpBtn");
        for (const char* name : {"bricks", "bombs", "items"}) {
            Look(name);
            Game().Scroll(Game().CenterOf("UIHelpPanel/BrickList"), -9);
        }
        Game().Back();
    }

    // The order makes the cases: loading before anything was saved finds no game, and loading
    // after a save first asks and then confirms. Each answer needs the previous popup to have
    // given way to the next.
    void VisitCloudSave() {
        const auto answer = [&](std::string_view name) {
            Look(name, 1.5);
            Tap("UISaveLoadPanel/YesBtn");
        };
        Tap("UISettingPanel/LoadBtn");
        answer("no-saved-game");
        Tap("UISettingPanel/SaveBtn");
        answer("saved");
        // A failed save is staged by opening the progress popup and calling its failure handler,
        // so no fault has to be provoked in the store.
        const Handle<UISaveLoadPanel> progress = Scene().TheUISettingPanel->TheUISaveLoadPanel;
        ShowPopup(progress, "SETTING_08");
        Look("saving");
        progress->OnSaveFailure();
        answer("not-saved");
        Tap("UISettingPanel/LoadBtn");
        answer("load");
        answer("loaded");
        Game().Back();
    }

    void VisitRewards() {
        Peek("star-chest", "UIMainMenuPanel/CurrencyStarRewardBtn");
        User().Service().SetDailyRewardDayResetTimeStamp(0);
        Peek("daily", Scene().TheUIDailyRewardPanel);
        Peek("parade", "UIMainMenuPanel/ParadeRewardBtn");

        // The first video is followed step by step: while it plays, when it is done, and closed by
        // hand. The loop then finishes two more, which makes three gifts before the last look.
        Tap("UIMainMenuPanel/SequentialRewardBtn");
        Look("videos", 3);
        Tap("UISequentialRewardPanel/GetBtn");
        Look("video");
        Look("video-done", 3);
        Tap("LocalAd/CloseBtn");
        for (int gift = 1; gift < 3; ++gift) {
            Tap("UISequentialRewardPanel/GetBtn");
            FinishVideo();
        }
        Look("videos-done", 4);
        Game().Back();
    }

    // Besides the shop's pages this covers a payment that is put off: it is left with the Later
    // button, falls due while the game waits, and is handed over by a popup after the restart.
    void VisitShop() {
        Tap("UIMainMenuPanel/ShopBtn");
        Look("shop-gold");
        Peek("store-gold", "GoldPack4/BuyBtn");
        Tap("BallTab/TheToggle");
        Look("shop-balls");
        Game().Scroll(Game().CenterOf("UIShopPopupPanel/BallList"), -100);
        Look("shop-last-balls");
        Tap("PackageTab/TheToggle");
        Look("shop-packs");
        Tap("Package3/BuyBtn");
        Look("store-pack");
        Tap("LocalStore/LaterBtn");
        Ready();
        Game().Back();
        Game().Wait(platform::LocalStore::kDeferralSeconds);
        Restart();
        AwaitPopup("UIRestorePurchasePanel");
        Look("delivery");
        Tap("UIRestorePurchasePanel/YesBtn");
        Game().Wait(3);

        Peek("starter-kit", "UIMainMenuPanel/StarterKitBtn");
        // Where ads are already removed, the offer to remove them is left out of the tour.
        if (!GetParam().HasBanner) return;
        Tap("UIMainMenuPanel/RemoveADBtn");
        Look("no-ads");
        Peek("store-no-ads", "UIRemoveADPanel/BuyBtn");
        Game().Back();
    }

    void VisitLessons() {
        EnterStage(kSturdyStage);
        for (const int stage : {3, 5}) {
            Play(stage);
            // A stage may open several lessons in a row, so they are closed until no popup is
            // left. Shooting or leaving would otherwise meet a popup in the way.
            while (!TopPopup().empty()) {
                Look("lesson");
                Tap("UIGameItemHelpPanel/CloseBtn");
            }
        }
    }

    // Ends with the impact ball's controls on screen and no shot fired; `VisitVolleyControls`
    // takes the next shot from there.
    void VisitAimingControls() {
        Play(kSturdyStage);
        Look("first-chance", 1);
        TapHud("FirstChanceBtn");
        FinishVideo();
        Game().Wait(1);
        CurrentGame().OnEndGetMana(7);
        UseItem(kIronBarItem);
        // Adding the negative of what is owned empties the stock: with 3 items it adds -3. Using
        // the item then opens the offer to buy more.
        User().AddGameItem(GameItemID(kHalveItem), -User().GameItemQuantity(GameItemID(kHalveItem)));
        UseItem(kHalveItem);
        Look("buy-items");
        Tap("UIGameItemPurchasePanel/CloseBtn");
        WasteTurn();
        Look("aiming");
        TapHud("BallChangeBtn");
        Tap("BallList/BuyBtn");
        Game().Wait(1);
        Tap("BallList/BuyBtn");
        Look("game-shop");
        Game().Back();
        ShowPopup(Hud().TheUIGamePreviewPanel);
        // The preview is opened by hand, so its readiness signal is given by hand too.
        Hud().TheUIGamePreviewPanel->OnAllBlockReady();
        Look("preview");
        Game().Back();
        TapHud("ImpactBallBtn");
        Look("impact");
    }

    // The steep first shot keeps the balls busy until the game speeds up, which is the sight
    // wanted here. The second volley is paused in flight.
    void VisitVolleyControls() {
        Shoot(85);
        Await("the speed-up", [] { return Time::Scale() > 1; });
        Look("speed-up", 0.5);
        // Sets the gold to the price of one undo, so the button can be paid whatever the visits
        // before have spent.
        SetGold(Constant::UndoTurnGoldQuantity);
        TapHud("UndoTurnBtn");
        Look("undo", 0.6);
        Shoot(20);
        Look("volley", 1.5);
        TapHud("PauseBtn");
        Look("pause");
        Peek("leave", "UIGamePausePopupPanel/GotoMainBtn");
        Tap("UIGamePausePopupPanel/ResumeBtn");
    }

    // Wins the easy stage, goes on to the hopeless one and loses it, so both result panels come up
    // in one pass.
    void VisitStageResults() {
        Play(kEasyStage);
        CurrentGame().CollectCoinCount = 4;
        ShootUntil("UIGameResultSuccessPanel");
        Look("cleared", 5);
        Peek("game-star-chest", "UIGameResultSuccessPanel/CurrencyStarRewardBtn");
        Tap("UIGameResultSuccessPanel/NextBtn");

        Await("the next stage", [&] { return State().World.Stage == kHopelessStage; });
        ShootUntil("UIGameLastChancePanel", {80});
        // Back declines the last chance. The parade gift then comes before the failure panel, so
        // it has to be closed first.
        Game().Back();
        AwaitPopup("UIParadeRewardPanel");
        Look("game-parade");
        Game().Back();
        Look("failed");
        Tap("UIGameResultFailurePanel/MainBtn");
    }

    // Loses twice, because the offers differ: the first loss offers a video, the second asks for
    // gold. Declining the second ends the game.
    void VisitEndlessGame() {
        Tap("UIMainMenuPanel/InfinityModeBtn");
        Await("endless mode", [&] { return State().World.Mode == "Infinity"; });
        Shoot(80);
        Look("endless", 0.6);
        Ready();
        LoseGame();
        Look("last-chance-video");
        Tap("UIGameLastChancePanel/AdLastChanceBtn");
        FinishVideo();
        LoseGame();
        Look("last-chance-gold");
        Tap("UIGameLastChancePanel/CloseBtn");
        Look("game-over", 2);

        // Uses up the parade gifts before returning, so the menu can be seen without them.
        User().Service().SetParadeRewardDay(Constant::ParadeRewardMaxCount);
        Tap("UIGameInfinityResultPanel/MainBtn");
        Look("menu-without-gifts", 2);
    }

    /// It takes the banner away, so it comes late.
    void VisitVipClub() {
        Tap("UIMainMenuPanel/SubscriptionBtn");
        Look("vip");
        Tap("UISubscriptionVIPPanel/SubscriptionBtns#2");
        Look("store-vip");
        Tap("LocalStore/BuyBtn");
        Game().Wait(3);
        // The offer may or may not still be open after the purchase, so it is reopened only when
        // no popup is left.
        if (TopPopup().empty()) Tap("UIMainMenuPanel/SubscriptionBtn");
        Look("vip-member");
        Game().Back();
    }

    void VisitFirstRunPrompts() {
        Peek("move", Scene().TheUIMigrationReferrerPanel);
        ShowPopup(Scene().TheUITermsPanel);
        Look("terms");

        // Stands in for the consent service and must live until the new game has asked it, hence a
        // local of the whole visit. Its address and the fresh data folder are set before `Start`,
        // which makes the game begin as a newcomer's.
        LoopbackServer server;
        server.Answer("/getconfig/pubvendors", {R"({"is_request_in_eea_or_unknown":true})"});
        Set("servers.consent", server.Address());
        NextOptions.DataFolder = Folder / "newcomer";
        Start();
        AwaitPopup("UIUserPrivacyGDPR");
        Look("consent", 4);
        Tap("UIUserPrivacyGDPR/AgreeBtn");
        AwaitPopup("UIGameIntroHelpPanel");
        Look("intro", 1.2);
        Game().Back();
        Look("first-stage");
    }

    // Returns the table's keys minus those seen and minus those that no screen shows. An empty
    // result means the tour has met the rest.
    std::vector<std::string> UnseenKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, row] :
             data::DataManager::Instance().RawLocalizationDataCollection.LocalizationDataDict) {
            if (!_seenKeys.contains(key) && !kKeysOfNoScreen.contains(key)) keys.push_back(key);
        }
        return keys;
    }

private:
    int _looks = 0;
    // Grows with each look and lasts for one phone, as each parameter gets its own fixture.
    std::set<std::string> _seenKeys;
};

TEST_P(ScreenTourTest, EveryTextIsReadableAndEveryControlInReach) {
    VisitMenu();
    VisitSettings();
    VisitCloudSave();
    VisitRewards();
    VisitShop();
    VisitLessons();
    VisitAimingControls();
    VisitVolleyControls();
    VisitStageResults();
    VisitEndlessGame();
    VisitVipClub();
    VisitFirstRunPrompts();

    // A phone without a banner skips the offer to remove ads, so its texts would be reported as
    // unseen.
    if (GetParam().HasBanner) {
        EXPECT_THAT(UnseenKeys(), testing::IsEmpty()) << "these texts are unused, or the tour misses their screen";
    }
    // The menu's set-up notes a wide screen in two lines at this level.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf("찌그러트리자", testing::StartsWith("scaleFactor"))));
}

// Uses the phone's name as the suffix, so a single phone can be chosen with a test filter.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenTourTest, testing::ValuesIn(kPhones),
                         [](const auto& each) { return each.param.Name; });

}  // namespace
}  // namespace orvalin
