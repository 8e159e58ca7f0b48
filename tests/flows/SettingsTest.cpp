/*
 * Drives the settings panel and its neighbours (language, help, support, consent, exit and rating)
 * by taps and the Back key, then checks the result where it takes effect: in the sound manager,
 * the reminder file, the shown texts or the opened addresses. Lasting choices are checked again
 * after a restart. The fixture's helpers bring the game to a known screen first, since a tap needs
 * its target to be there.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "data/constant/BrickKinds.hpp"
#include "data/tables/DataManager.hpp"
#include "drive/ObjectPath.hpp"
#include "engine/headless/SilentAudio.hpp"
#include "engine/headless/VirtualDevice.hpp"
#include "engine/render/Label.hpp"
#include "flows/FlowTest.hpp"
#include "framework/sound/SoundManager.hpp"
#include "screens/MainMenu.hpp"
#include "services/ads/Consent.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SettingsTest : public FlowTest {
protected:
    // For use after a restart, which ends in the menu. Waiting for the panel lets the next line
    // tap or inspect it at once.
    void OpenSettings() {
        Ready();
        Tap("UIMainMenuPanel/SettingBtn");
        AwaitPopup("UISettingPanel");
    }

    // Reads the file in the data folder, so it counts what was really scheduled. The short wait
    // gives the game time to write after a tap.
    std::size_t ReminderCount() {
        Game().Wait(0.2);
        return nlohmann::json::parse(std::ifstream(Folder / "data/reminders.json")).at("notifications").size();
    }

    // Returns with the success panel open and three seconds old, so its buttons can be tapped.
    void WinStage(int stage) {
        StartOnMap(stage, kWonByOneShot);
        ShootUntil("UIGameResultSuccessPanel");
        Game().Wait(3);
    }
};

TEST_F(SettingsTest, EachSoundSwitchActsAtOnceAndLastsOverARestart) {
    // Compares the sound state with the panel: the "Off" mark must be present exactly when that
    // sound is silent. It needs the settings to be open.
    const auto expectSound = [&](bool hasEffects, bool hasMusic) {
        EXPECT_EQ(framework::SoundManager::Instance().EnableSFX(), hasEffects);
        EXPECT_EQ(Game().TheAudio().MusicVolume > 0, hasMusic);
        EXPECT_EQ(Has("UISettingPanel/SFXToggle/Off"), !hasEffects);
        EXPECT_EQ(Has("UISettingPanel/BGMToggle/Off"), !hasMusic);
    };
    StartInSettings();
    expectSound(true, true);
    Tap("UISettingPanel/SFXToggle");
    expectSound(false, true);

    // The first restart has effects off and music on, the second the reverse. Both switches are
    // thus seen saved in either state, and a mix-up of the two would show.
    Restart();
    OpenSettings();
    expectSound(false, true);
    Tap("UISettingPanel/SFXToggle");
    Tap("UISettingPanel/BGMToggle");
    expectSound(true, false);

    Restart();
    OpenSettings();
    expectSound(true, false);
}

TEST_F(SettingsTest, RemindersGoOffForGoodAndComeBack) {
    StartInSettings();
    EXPECT_EQ(ReminderCount(), 7);
    // The first two have been shown by now.
    Game().AdvanceClock(2.5 * kDaySeconds);
    // Five of the seven are still to come here. Switching off must clear them, and switching on
    // later must schedule a full seven, not the remaining five.
    Tap("UISettingPanel/AlarmToggle");
    EXPECT_EQ(ReminderCount(), 0);

    StartInSettings();
    EXPECT_EQ(ReminderCount(), 0);
    Tap("UISettingPanel/AlarmToggle");
    EXPECT_EQ(ReminderCount(), 7);
}

TEST_F(SettingsTest, ALanguageTakesEffectAtOnceAndLastsOverARestart) {
    StartInSettings();
    // Adds the difference to reach exactly 1866, a number with a thousands separator. It reads
    // "1,866" in English and "1.866" in German, so the counter behind the popup proves that
    // numbers follow the language too.
    User().AddGold(1866 - User().Gold());
    screens::MainMenu::Instance().OnForceCurrencyGold();
    EXPECT_TRUE(Shows("1,866"));
    Tap("UISettingPanel/LanguageBtn");
    Tap("UILanguagePanel/de");
    EXPECT_EQ(TopPopup(), "UILanguagePanel");
    Screenshot("german-menu-gold");
    // Languages are listed under their own names, so "English" and "日本語" stay while the headings
    // turn German.
    EXPECT_THAT(State().Texts,
                testing::IsSupersetOf({"Sprache", "Einstellungen", "English", "日本語", "Tiếng Việt", "1.866"}));
    EXPECT_TRUE(Has("UILanguagePanel/de/Chosen"));
    EXPECT_FALSE(Has("UILanguagePanel/en/Chosen"));

    Tap("UILanguagePanel/CloseBtn");
    Tap("UISettingPanel/LanguageBtn");
    Tap("UILanguagePanel/vi");
    // One entry for each of the 14 languages, counted after a second change to show that the list
    // is not filled twice.
    EXPECT_EQ(drive::FindActive("UILanguagePanel/TheGridLayoutGroup")->ChildCount(), 14);

    Restart();
    OpenSettings();
    EXPECT_THAT(State().Texts, Contains("Cài đặt"));
}

TEST_F(SettingsTest, HelpTakesThePlaceOfTheSettingsUntilItCloses) {
    StartInSettings();
    // The popup list must hold exactly one name each time: help hides the settings, and closing it
    // by button or by key brings them back.
    for (const bool isByKey : {false, true}) {
        Tap("UISettingPanel/HelpBtn");
        EXPECT_THAT(State().Popups, ElementsAre("UIHelpPanel"));
        isByKey ? Game().Back() : Tap("UIHelpPanel/CloseBtn");
        EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel"));
    }
}

TEST_F(SettingsTest, HelpExplainsEveryKindWithAnEffectAndScrollsToTheLast) {
    StartInSettings();
    Tap("UISettingPanel/HelpBtn");
    AwaitPopup("UIHelpPanel");

    // These kinds carry an action or item type in the table, yet the help is not expected to list
    // them.
    const std::set<std::string> withoutEffect{"BLK022", "BLK023", "BLK042", "BLK043"};
    for (const data::BlockData& kind : data::DataManager::Instance().RawBlockDataCollection.DataArray) {
        // Plain bricks have zero for both types and need no explanation. Item types above the
        // extra ball are skipped as well.
        const bool isSpecial = kind.ActionTypeInt != 0 || kind.ItemTypeInt != 0;
        if (!isSpecial || withoutEffect.contains(kind.ID) || kind.ItemTypeInt > Constant::BrickItemTypeExtraBall1)
            continue;
        const SceneObject* picture = drive::FindActive("UIHelpPanel/" + kind.ID);
        // Must be fatal, because the next line follows the pointer. The text hangs two levels
        // above the picture.
        ASSERT_TRUE(picture) << kind.ID;
        EXPECT_THAT(picture->Parent()->Parent()->Find("Text")->Get<Label>()->Text(), Not(IsEmpty())) << kind.ID;
    }

    Game().Scroll(Game().CenterOf("UIHelpPanel/BrickList"), -100);
    Game().Wait(2);
    EXPECT_THAT(State().Texts, Contains(testing::StartsWith("Mana drop")));
}

TEST_F(SettingsTest, SupportShowsTheFirstTenCharactersOfTheId) {
    StartAtMenu();
    // A longer id is cut to ten, a shorter one shown whole. The Korean id has eleven letters of
    // three bytes each in UTF-8, so cutting at ten bytes would leave three letters and a broken
    // fourth.
    const std::pair<const char*, const char*> cases[] = {{"0123456789abcdef", "User ID : 0123456789"},
                                                         {"short", "User ID : short"},
                                                         {"가나다라마바사아자차카", "User ID : 가나다라마바사아자차"}};
    for (const auto& [id, shown] : cases) {
        User().Personal().SetMUID(id);
        OpenSettings();
        Tap("UISettingPanel/CSBtn");
        EXPECT_EQ(drive::FindActive("UICSPanel/UserIDText")->Get<Label>()->Text(), shown);
        Tap("UICSPanel/CloseBtn");
        Tap("UISettingPanel/CloseBtn");
    }
}

TEST_F(SettingsTest, TheTermsOpenInTheBrowser) {
    Set("links.terms", "https://example.org/terms");
    StartInSettings();
    Tap("UISettingPanel/TermsBtn");
    EXPECT_THAT(Game().TheDevice().OpenedUrls, ElementsAre("https://example.org/terms"));
}

TEST_F(SettingsTest, PrivacyIsOfferedOnlyWhereConsentIsRequired) {
    StartInSettings();
    EXPECT_FALSE(Has("UISettingPanel/PrivacySettingsBtn"));

    // Turns the requirement on and starts again, since the first start ran without it. While the
    // consent form is open the game counts as blocked, and answering lifts that.
    Set("ads.gdpr", "true");
    StartInSettings();
    Tap("UISettingPanel/PrivacySettingsBtn");
    AwaitPopup("LocalConsent");
    EXPECT_TRUE(State().IsBlocked);
    Tap("LocalConsent/DisagreeBtn");
    AwaitPopup("UISettingPanel");
    EXPECT_FALSE(State().IsBlocked);
    EXPECT_EQ(services::Consent::StoredAnswer(), false);
}

TEST_F(SettingsTest, TheGameQuitsOnlyOnYes) {
    StartAtMenu();
    Game().Back();
    Tap("UIExitPanel/NoBtn");
    Game().Wait(1);
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_FALSE(Game().HasQuit());

    Game().Back();
    Tap("UIExitPanel/YesBtn");
    // Quitting may take some frames, so the game runs on until it reports the end.
    Game().RunUntil([&] { return Game().HasQuit(); }, 0.1);
    EXPECT_TRUE(Game().HasQuit());
}

// The question comes between the result and the next stage. Answering returns to the result panel
// with the gold button back, and the second tap on Next must reach stage 16 without asking again.
TEST_F(SettingsTest, ARatingIsAskedForOnceAfterStage15) {
    Set("links.rating", "https://example.org/rate");
    WinStage(15);
    Tap("UIGameResultSuccessPanel/NextBtn");
    AwaitPopup("UIRatingPanel");
    EXPECT_FALSE(Has("UIGameMainPanel/GoldBtnCanvas"));
    Tap("UIRatingPanel/YesBtn");
    EXPECT_THAT(Game().TheDevice().OpenedUrls, ElementsAre("https://example.org/rate"));
    EXPECT_EQ(TopPopup(), "UIGameResultSuccessPanel");
    EXPECT_TRUE(Has("UIGameMainPanel/GoldBtnCanvas"));

    Tap("UIGameResultSuccessPanel/NextBtn");
    Await("the next stage", [&] { return State().World.Stage == 16; });
}

TEST_F(SettingsTest, ADeclinedRatingOpensNothing) {
    Set("links.rating", "https://example.org/rate");
    WinStage(15);
    // Leaving by Back raises the question just as Next does. Once it is declined, another Back
    // goes to the menu.
    Game().Back();
    Tap("UIRatingPanel/CloseBtn");
    Game().Back();
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_THAT(Game().TheDevice().OpenedUrls, IsEmpty());
}

}  // namespace
}  // namespace orvalin
