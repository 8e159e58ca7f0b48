#pragma once

#include <string>

#include "data/codec/OrderedMap.hpp"
#include "framework/text/SystemLanguage.hpp"

namespace orvalin::data {

/// The keywords ("en", "ko", ...) of the 14 languages that the game speaks.
struct LocalizationKeywordMapper {
    /// In the order that the language picker lists them.
    static const OrderedMap<std::string, framework::SystemLanguage> LanguageByKeyword;
    static const OrderedMap<framework::SystemLanguage, std::string> KeywordByLanguage;
};

}  // namespace orvalin::data
