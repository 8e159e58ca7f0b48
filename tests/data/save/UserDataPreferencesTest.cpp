/*
 * Checks the settings that UserData keeps in Preferences instead of its save files: switches, the
 * day of the last-chance ads, and the language. The tests work from both ends, calling the
 * accessors of UserData and reading or planting raw values through Stored, because the keys and
 * the stored form have to stay the same for existing players. The last test follows a change of
 * language as far as the labels on screen.
 */
#include "../DataTest.hpp"
#include "engine/io/Preferences.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/text/LocalizeTMTextMesh.hpp"

namespace orvalin::data {
namespace {

using framework::SystemLanguage;

class UserDataPreferencesTest : public DataTest {
protected:
    static Preferences& Stored() { return Preferences::Instance(); }

    // The label is added before the component that localizes it, and is returned so that a test
    // can see what that component writes.
    template <class Localized>
    static Label& AddText(const char* key) {
        SceneObject& object = Scenes::Instance().Active().AddChild("Text");
        Label& label = object.Add<Label>();
        object.Add<Localized>(key);
        return label;
    }
};

TEST_F(UserDataPreferencesTest, SwitchesHaveTheirKeysAndDefaults) {
    // Key, value before anything is stored, getter and setter.
    const std::tuple<const char*, bool, bool (UserData::*)() const, void (UserData::*)(bool)> cases[] = {
        {"IsBGM", true, &UserData::IsBGM, &UserData::SetIsBGM},
        {"IsSFX", true, &UserData::IsSFX, &UserData::SetIsSFX},
        {"IsAlarm", true, &UserData::IsAlarm, &UserData::SetIsAlarm},
        {"IsRating", false, &UserData::IsRating, &UserData::SetIsRating},
        {"MainMenuFreeGold", false, &UserData::MainMenuFreeGold, &UserData::SetMainMenuFreeGold},
    };
    for (const auto& [key, initial, get, set] : cases) {
        EXPECT_EQ((User().*get)(), initial) << key;
        (User().*set)(!initial);
        EXPECT_EQ(Stored().GetInt(key, -1), initial ? 0 : 1) << key;
        // Just 1 means on: a stored 2 reads as off, even for the switches that are on by default.
        Stored().SetInt(key, 2);
        EXPECT_FALSE((User().*get)()) << key;
    }
    // The loop switched the effects off through SetIsSFX, and that has to reach the sound manager
    // as well as the store.
    EXPECT_FALSE(framework::SoundManager::Instance().EnableSFX());
}

TEST_F(UserDataPreferencesTest, ALastChanceCountsUntilMidnight) {
    User().SetDidNormalLastChanceAdsToday(true);
    EXPECT_EQ(Stored().GetString("NormalLastChanceAdsToday"), std::to_string(Outside.TheClock.Today()));
    EXPECT_FALSE(User().DidInfinityLastChanceAdsToday());
    // The last tick of the day still counts, and the one after it is midnight and does not.
    Outside.TheClock.Set(Outside.TheClock.Today() + kTicksPerDay - 1);
    EXPECT_TRUE(User().DidNormalLastChanceAdsToday());
    Outside.TheClock.Advance(1);
    EXPECT_FALSE(User().DidNormalLastChanceAdsToday());

    // A stamp far in the future counts as today's. An empty one, one with a letter behind the
    // digits and one too large for 64 bits count as none.
    Stored().SetString("InfinityLastChanceAdsToday", "999999999999999999");
    EXPECT_TRUE(User().DidInfinityLastChanceAdsToday());
    for (const char* unreadable : {"", "999999999999999999x", "99999999999999999999999"}) {
        Stored().SetString("InfinityLastChanceAdsToday", unreadable);
        EXPECT_FALSE(User().DidInfinityLastChanceAdsToday()) << unreadable;
    }
}

TEST_F(UserDataPreferencesTest, TheFirstLanguageIsTheDevicesIfTheGameSpeaksIt) {
    // 15 and -1 stand for no language of the game and fall back to "en".
    for (const auto& [device, keyword] : {std::pair{23, "ko"}, {9, "de"}, {15, "en"}, {-1, "en"}}) {
        Outside.TheDevice.Facts.Language = device;
        // A new folder leaves the keyword stored in the previous round behind, so each device is a
        // first run.
        NextEnvironment.DataFolder += "-next";
        Restart();
        // Called for its effect, as the chosen keyword is in the store afterwards.
        User().LastLanguage();
        EXPECT_EQ(Stored().GetString("LASTLANGUAGE"), keyword) << device;
    }
    // An unknown keyword in the store is read as English, whereas setting a language the game does
    // not speak throws.
    Stored().SetString("LASTLANGUAGE", "tlh");
    EXPECT_EQ(User().LastLanguage(), SystemLanguage::English);
    EXPECT_THROW(User().SetLastLanguage(SystemLanguage::German), std::out_of_range);
}

TEST_F(UserDataPreferencesTest, OnlyANewLanguageRefreshesTheTexts) {
    const LocalizationData yes{"YES", {{SystemLanguage::English, "Yes"}, {SystemLanguage::French, "Oui"}}};
    // The table has to be replaced before Initialize, and both before the labels are made, or
    // "YES" would not have these two texts.
    OverrideTable(TableNames::kLocalization, LocalizationDataCollection{{{yes.Key, yes}}});
    DataManager::Initialize();
    Label& onCanvas = AddText<framework::LocalizeTMText>("YES");
    Label& inWorld = AddText<framework::LocalizeTMTextMesh>("YES");
    EXPECT_EQ(onCanvas.Text(), "Yes");

    // A marker that any refresh would overwrite. It survives setting English again, since English
    // is already the language.
    onCanvas.SetText("untouched");
    User().SetLastLanguage(SystemLanguage::English);
    EXPECT_EQ(onCanvas.Text(), "untouched");

    User().SetLastLanguage(SystemLanguage::French);
    EXPECT_EQ(onCanvas.Text(), "Oui");
    EXPECT_EQ(inWorld.Text(), "Oui");
}

}  // namespace
}  // namespace orvalin::data
