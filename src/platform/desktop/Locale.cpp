#include "platform/desktop/Locale.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/LetterCase.hpp"
#include "framework/text/SystemLanguage.hpp"
#include "platform/desktop/Variable.hpp"

namespace orvalin::platform {
namespace {

using enum framework::SystemLanguage;

/// The German texts are kept under the value of Dutch, so German is reported as that, and Dutch not at all.
constexpr std::pair<std::string_view, framework::SystemLanguage> kLanguages[] = {
    {"DE", Dutch},
    {"EN", English},
    {"ES", Spanish},
    {"FR", French},
    {"ID", Indonesian},
    {"IT", Italian},
    {"JA", Japanese},
    {"KO", Korean},
    {"PT", Portuguese},
    {"RU", Russian},
    {"TH", Thai},
    {"VI", Vietnamese},
    {"ZH", ChineseSimplified},
};

/// Takes the next part off the front of the name, in upper case, if it is a word of a fitting length.
std::string TakePart(std::string_view& name, std::size_t minLength, std::size_t maxLength) {
    std::string part(name.substr(0, name.find_first_of("_-")));
    const bool isWord = std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c); });
    if (!isWord || part.size() < minLength || part.size() > maxLength) return {};
    name.remove_prefix(std::min(part.size() + 1, name.size()));
    part = ToUpper(std::move(part));
    return part;
}

int LanguageNumber(std::string_view language, std::string_view script, std::string_view country) {
    const bool isTraditional =
        script.empty() ? country == "TW" || country == "HK" || country == "MO" : script == "HANT";
    if (language == "ZH" && isTraditional) return static_cast<int>(ChineseTraditional);
    for (const auto& [code, number] : kLanguages) {
        if (code == language) return static_cast<int>(number);
    }
    return Locale::kUnknownLanguage;
}

}  // namespace

std::optional<Locale> Locale::Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return Locale();

    const std::string language = TakePart(name, 2, 3);
    const std::string script = TakePart(name, 4, 4);
    const std::string country = TakePart(name, 2, 2);
    if (language.empty() || !name.empty()) return std::nullopt;
    return Locale{country, LanguageNumber(language, script, country)};
}

Locale Locale::OfSystem() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string name = Variable(variable); !name.empty()) return Parse(name).value_or(Locale());
    }
    return {};
}

}  // namespace orvalin::platform
