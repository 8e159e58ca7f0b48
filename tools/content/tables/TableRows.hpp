#pragma once

#include <string>

#include "content/common/TomlTable.hpp"

namespace orvalin::content {

/// Appends a row with the source's "id" and the next index. Refuses an ID that the table has already.
template <class Collection>
auto& AppendRow(Collection& table, const TomlTable& source) {
    const std::string id = source.String("id");
    const std::size_t index = table.DataArray.size();
    if (!table.DataDict.emplace(id, index).second) source.Refuse("id", "the ID " + id + " is used twice");
    auto& row = table.DataArray.emplace_back();
    row.DataIndex = static_cast<int>(index);
    row.ID = id;
    return row;
}

/// The [[key]] tables of a file that holds nothing else.
inline std::vector<TomlTable> LoadRows(const std::filesystem::path& file, std::string_view key) {
    const TomlTable root = TomlTable::Load(file);
    root.AllowOnly({key});
    return root.Tables(key);
}

}  // namespace orvalin::content
