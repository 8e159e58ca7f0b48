/*
 * Maps keywords to languages and back, deriving the second table from the first.
 */
#include "data/tables/LocalizationKeywordMapper.hpp"

namespace orvalin::data {

using enum framework::SystemLanguage;

const OrderedMap<std::string, framework::SystemLanguage> LocalizationKeywordMapper::LanguageByKeyword = {
    {"en", English},
    {"ja", Japanese},
    {"ko", Korean},
    {"zhs", ChineseSimplified},
    {"zht", ChineseTraditional},
    {"fr", French},
    {"pt", Portuguese},
    {"de", Dutch},
    {"es", Spanish},
    {"ru", Russian},
    {"it", Italian},
    {"th", Thai},
    {"id", Indonesian},
    {"vi", Vietnamese},
};

// Must stay below LanguageByKeyword: it reads that map during static initialization, which follows
// the order of definition within a source file. The list gives this map its own order, with "ko"
// first.
const OrderedMap<framework::SystemLanguage, std::string> LocalizationKeywordMapper::KeywordByLanguage = [] {
    OrderedMap<framework::SystemLanguage, std::string> keywords;
    for (const char* keyword : {"ko", "de", "en", "es", "fr", "id", "it", "ja", "pt", "ru", "th", "vi", "zhs", "zht"}) {
        keywords.Add(LanguageByKeyword.At(keyword), keyword);
    }
    return keywords;
}();

}  // namespace orvalin::data
