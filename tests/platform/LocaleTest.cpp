/*
 * Checks in one table how Locale::Parse turns a system's locale name into a country and the number
 * of a language.
 */
#include <gtest/gtest.h>

#include "framework/text/SystemLanguage.hpp"
#include "platform/desktop/Locale.hpp"

namespace orvalin::platform {
namespace {

using enum framework::SystemLanguage;

Locale Of(const char* country, framework::SystemLanguage language) {
    return {country, static_cast<int>(language)};
}

TEST(LocaleTest, NamesGiveTheCountryAndTheLanguageOfTheTexts) {
    // Two outcomes must stay apart: a well-formed name whose language has no number keeps its
    // country, as "nl_NL" gives {"NL", -1}, while a malformed one such as "ko_K1" gives no locale
    // at all.
    const std::pair<const char*, std::optional<Locale>> cases[] = {
        {"ko_KR.UTF-8", Of("KR", Korean)},
        {"pt-br", Of("BR", Portuguese)},
        {"ja", Of("", Japanese)},
        {"de_AT@euro", Locale{"AT", 9}},
        {"nl_NL", Locale{"NL", -1}},
        {"fil_PH", Locale{"PH", -1}},
        {"zh_CN", Of("CN", ChineseSimplified)},
        {"zh_TW", Of("TW", ChineseTraditional)},
        {"zh-Hant", Of("", ChineseTraditional)},
        {"zh_Hans_HK", Of("HK", ChineseSimplified)},
        {"en_HK", Of("HK", English)},
        {"C.UTF-8", Locale{"", -1}},
        {"", std::nullopt},
        {"korean", std::nullopt},
        {"ko_K1", std::nullopt},
    };
    for (const auto& [name, locale] : cases) EXPECT_EQ(Locale::Parse(name), locale) << name;
}

}  // namespace
}  // namespace orvalin::platform
