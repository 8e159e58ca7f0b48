#pragma once

#include "framework/text/LocalizationSource.hpp"

namespace orvalin::data {

class DataManager;

/// Serves the localized texts from the text table and the loaded fonts, in the language of the player's preference.
class TableLocalizationSource final : public framework::LocalizationSource {
public:
    explicit TableLocalizationSource(const DataManager& tables) : _tables(tables) {}

    framework::SystemLanguage PlayerLanguage() const override;
    std::optional<std::string> FindText(std::string_view key, framework::SystemLanguage language) const override;
    const Font* FindFont(framework::SystemLanguage language) const override;
    const TextMaterial* FindMaterial(framework::SystemLanguage language, int index) const override;
    std::optional<framework::SystemLanguage> LanguageOfFont(const Font& font) const override;

private:
    const DataManager& _tables;
};

}  // namespace orvalin::data
