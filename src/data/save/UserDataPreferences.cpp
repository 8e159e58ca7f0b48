/*
 * Keeps the player's settings in Preferences instead of the user save, so changing one raises no
 * PropertyChanged. Plain switches are stored as 0 or 1, daily flags as a day's ticks and the
 * language as a keyword. The sound and language setters also tell the running game, so that a
 * change doesn't wait for the next read of the setting.
 */
#include <charconv>

#include "data/save/UserData.hpp"
#include "data/tables/LocalizationKeywordMapper.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/Preferences.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/text/LocalizeTMTextMesh.hpp"

namespace orvalin::data {

namespace {

using framework::SystemLanguage;

struct Switch {
    const char* Key;
    bool Default;

    // A key that was never set reads as Default; a stored number other than 0 or 1 counts as off.
    bool Get() const { return Preferences::Instance().GetInt(Key, Default) == 1; }
    void Set(bool isOn) const { Preferences::Instance().SetInt(Key, isOn); }
};

/// A flag that lapses at midnight: it is stored as the ticks of the day on which it was set.
struct DailyFlag {
    const char* Key;

    bool Get() const {
        const std::string text = Preferences::Instance().GetString(Key);
        const char* end = text.data() + text.size();
        Ticks day = 0;
        // The whole text must be a number. Empty text passes the end check with day still 0, which
        // lies before today, so it reads as not set.
        return std::from_chars(text.data(), end, day).ptr == end && day >= Clock::Instance().Today();
    }
    void Set(bool isSet) const {
        Preferences::Instance().SetString(Key, std::to_string(isSet ? Clock::Instance().Today() : 0));
    }
};

constexpr Switch kMusic{"IsBGM", true};
constexpr Switch kEffects{"IsSFX", true};
constexpr Switch kReminders{"IsAlarm", true};
constexpr Switch kRating{"IsRating", false};
constexpr Switch kFreeGold{"MainMenuFreeGold", false};
// The two modes have keys of their own, so using up one last chance leaves the other.
constexpr DailyFlag kNormalLastChance{"NormalLastChanceAdsToday"};
constexpr DailyFlag kInfinityLastChance{"InfinityLastChanceAdsToday"};
constexpr char kLanguageKey[] = "LASTLANGUAGE";

}  // namespace

bool UserData::IsBGM() const {
    return kMusic.Get();
}

void UserData::SetIsBGM(bool isOn) {
    framework::SoundManager::Instance().SetEnableBGM(isOn);
    kMusic.Set(isOn);
}

bool UserData::IsSFX() const {
    return kEffects.Get();
}

void UserData::SetIsSFX(bool isOn) {
    framework::SoundManager::Instance().SetEnableSFX(isOn);
    kEffects.Set(isOn);
}

bool UserData::IsAlarm() const {
    return kReminders.Get();
}

void UserData::SetIsAlarm(bool isOn) {
    kReminders.Set(isOn);
}

bool UserData::IsRating() const {
    return kRating.Get();
}

void UserData::SetIsRating(bool wasShown) {
    kRating.Set(wasShown);
}

bool UserData::MainMenuFreeGold() const {
    return kFreeGold.Get();
}

void UserData::SetMainMenuFreeGold(bool wasTaken) {
    kFreeGold.Set(wasTaken);
}

bool UserData::DidNormalLastChanceAdsToday() const {
    return kNormalLastChance.Get();
}

void UserData::SetDidNormalLastChanceAdsToday(bool did) {
    kNormalLastChance.Set(did);
}

bool UserData::DidInfinityLastChanceAdsToday() const {
    return kInfinityLastChance.Get();
}

void UserData::SetDidInfinityLastChanceAdsToday(bool did) {
    kInfinityLastChance.Set(did);
}

SystemLanguage UserData::LastLanguage() {
    // With nothing stored yet, the device's language is saved first, or English if the mapper has
    // no keyword for it.
    if (!Preferences::Instance().Has(kLanguageKey)) {
        const SystemLanguage device{Device::Instance().Info().Language};
        SetLastLanguage(LocalizationKeywordMapper::KeywordByLanguage.Contains(device) ? device
                                                                                      : SystemLanguage::English);
    }
    const std::string keyword = Preferences::Instance().GetString(kLanguageKey);
    const SystemLanguage* language = LocalizationKeywordMapper::LanguageByKeyword.Find(keyword);
    // A stored keyword that the mapper doesn't know also reads as English.
    return language ? *language : SystemLanguage::English;
}

void UserData::SetLastLanguage(SystemLanguage language) {
    const std::string& keyword = LocalizationKeywordMapper::KeywordByLanguage.At(language);
    // Has is asked first because LastLanguage calls this method while nothing is stored; without
    // that test the two would call each other without end.
    if (Preferences::Instance().Has(kLanguageKey) && language == LastLanguage()) return;
    // Stored before the texts are told, so that a text asking LastLanguage already gets the new
    // language.
    Preferences::Instance().SetString(kLanguageKey, keyword);
    framework::LocalizeTMText::LocalizeChanged();
    framework::LocalizeTMTextMesh::LocalizeChanged();
}

}  // namespace orvalin::data
