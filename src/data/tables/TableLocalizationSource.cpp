/*
 * Answers the text framework from the save and the data manager: the player's language comes from
 * the user data, texts from the localization table, fonts and materials from the entries that the
 * font loads fill. A failed look-up gives null or an empty optional.
 */
#include "data/tables/TableLocalizationSource.hpp"

#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::data {

using framework::SystemLanguage;

SystemLanguage TableLocalizationSource::PlayerLanguage() const {
    return UserData::Instance().LastLanguage();
}

// An unknown key and a row without this language both give nullopt; a text that is present but
// empty still counts as found.
std::optional<std::string> TableLocalizationSource::FindText(std::string_view key, SystemLanguage language) const {
    const LocalizationData* row = _tables.RawLocalizationDataCollection.LocalizationDataDict.Find(key);
    const std::string* text = row ? row->Text.Find(language) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

// Null also while the font is still loading, so a later call may succeed.
const Font* TableLocalizationSource::FindFont(SystemLanguage language) const {
    const auto found = _tables.LanguageFontMaterialsDict.find(language);
    return found == _tables.LanguageFontMaterialsDict.end() ? nullptr : found->second.FontAsset;
}

const TextMaterial* TableLocalizationSource::FindMaterial(SystemLanguage language, int index) const {
    const auto found = _tables.LanguageFontMaterialsDict.find(language);
    if (found == _tables.LanguageFontMaterialsDict.end()) return nullptr;
    const auto& materials = found->second.Materials;
    // Indices 7 to 9 pass the range test but give null, since only seven shadows are loaded.
    return index >= 0 && index < std::ssize(materials) ? materials[index] : nullptr;
}

std::optional<SystemLanguage> TableLocalizationSource::LanguageOfFont(const Font& font) const {
    const auto found = _tables.TMFontLanguagesDict.find(&font);
    return found == _tables.TMFontLanguagesDict.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace orvalin::data
