/*
 * Gathers the texts of all files in a folder into one table by key. For each key, ReadKey checks
 * the set of languages and that every translation has the same placeholders as the English text. A
 * mistake is refused with the key and the language or file concerned.
 */
#include "content/tables/TextTable.hpp"

#include <fmt/format.h>

#include <map>
#include <set>

#include "content/common/ContentFiles.hpp"
#include "content/common/TomlTable.hpp"
#include "data/tables/LocalizationKeywordMapper.hpp"

namespace orvalin::content {

namespace {

using data::LocalizationKeywordMapper;

/// The distinct placeholders ("{0}", "{1:N0}") of one language's text. A doubled brace stands for itself.
std::set<std::string> Placeholders(const TomlTable& source, const std::string& keyword) {
    const std::string text = source.String(keyword);
    std::set<std::string> placeholders;
    for (std::size_t at = 0; (at = text.find_first_of("{}", at)) != std::string::npos;) {
        // Looking one past the last character is allowed: a std::string gives a null character
        // there, which matches no brace and no digit.
        if (text[at + 1] == text[at]) {
            at += 2;
            continue;
        }
        // For "{1:N0}" at 0 the next brace is at 5, so six characters are kept, format included. A
        // lone "}", "{name}" or an opening brace that is never closed is refused.
        const std::size_t end = text.find_first_of("{}", at + 1);
        const bool isNumbered = text[at + 1] >= '0' && text[at + 1] <= '9';
        if (text[at] != '{' || !isNumbered || end == std::string::npos || text[end] != '}') {
            source.Refuse(keyword, "a brace belongs to no placeholder like {0}");
        }
        placeholders.insert(text.substr(at, end + 1 - at));
        at = end + 1;
    }
    return placeholders;
}

data::LocalizationData ReadKey(const std::string& key, const TomlTable& source) {
    // This pass finds languages that are not known; the loop over the known ones below finds those
    // that are missing.
    for (const std::string& keyword : source.Keys()) {
        if (!LocalizationKeywordMapper::LanguageByKeyword.Contains(keyword)) {
            source.Refuse(keyword, fmt::format("{} has a text in the unknown language '{}'", key, keyword));
        }
    }
    data::LocalizationData row{.Key = key};
    for (const auto& [keyword, language] : LocalizationKeywordMapper::LanguageByKeyword) {
        if (!source.Has(keyword)) source.Refuse(keyword, fmt::format("{} has no text in '{}'", key, keyword));
        // Sets are compared, so a translation may reorder or repeat placeholders. "{1}" and
        // "{1:N0}" count as different.
        if (Placeholders(source, keyword) != Placeholders(source, "en")) {
            source.Refuse(keyword, fmt::format("{} has other placeholders in '{}' than in 'en'", key, keyword));
        }
        row.Text.Add(language, source.String(keyword));
    }
    return row;
}

}  // namespace

data::LocalizationDataCollection ReadTexts(const std::filesystem::path& folder) {
    data::LocalizationDataCollection table;
    // Remembers where each key was first seen, only to name that file in the refusal.
    std::map<std::string, std::string> fileByKey;
    for (const std::filesystem::path& file : ListFiles(folder, ".toml")) {
        const TomlTable root = TomlTable::Load(file);
        for (const std::string& key : root.Keys()) {
            // emplace leaves an existing entry alone, so for a repeated key `known` still points
            // to the earlier file.
            const auto [known, isNew] = fileByKey.emplace(key, file.filename().string());
            if (!isNew) root.Refuse(key, fmt::format("{} is already in {}", key, known->second));
            table.LocalizationDataDict.Add(key, ReadKey(key, root.Table(key)));
        }
    }
    return table;
}

}  // namespace orvalin::content
