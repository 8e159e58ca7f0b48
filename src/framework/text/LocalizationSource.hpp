#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/SystemLanguage.hpp"

namespace orvalin {
struct Font;
struct TextMaterial;
}  // namespace orvalin

namespace orvalin::framework {

/// Where localized texts get their words, fonts and materials. The data layer installs one; until then they are empty.
class LocalizationSource {
public:
    /// The runtime keeps it, in place of any before.
    static void Install(std::unique_ptr<LocalizationSource> source);
    /// Null while none is installed.
    static const LocalizationSource* Current();

    virtual ~LocalizationSource() = default;

    virtual SystemLanguage PlayerLanguage() const = 0;

    /// Nothing when the table lacks the key, or its entry the language. An empty text is a text.
    virtual std::optional<std::string> FindText(std::string_view key, SystemLanguage language) const = 0;

    /// Null when the language has none, or it has not been loaded.
    virtual const Font* FindFont(SystemLanguage language) const = 0;
    virtual const TextMaterial* FindMaterial(SystemLanguage language, int index) const = 0;

    /// The language that the font was first loaded for.
    virtual std::optional<SystemLanguage> LanguageOfFont(const Font& font) const = 0;
};

}  // namespace orvalin::framework
