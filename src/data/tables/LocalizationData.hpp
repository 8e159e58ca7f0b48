/*
 * Holds the game's texts as a dictionary from a text's key to its row, which maps each language to
 * a string.
 */
#pragma once

#include <string>

#include "data/codec/Named.hpp"
#include "data/codec/OrderedMap.hpp"
#include "framework/text/SystemLanguage.hpp"

namespace orvalin::data {

/// One text in every language.
struct LocalizationData {
    std::string Key;
    OrderedMap<framework::SystemLanguage, std::string> Text;

    // The placeholder takes the first index; without it Key and Text would both shift by one.
    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(kUnusedKey, self.Key, self.Text); }
};

struct LocalizationDataCollection {
    OrderedMap<std::string, LocalizationData> LocalizationDataDict;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(kUnusedKey, self.LocalizationDataDict); }
};

}  // namespace orvalin::data
