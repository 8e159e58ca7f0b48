#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/codec/DecodeError.hpp"

namespace orvalin::data {

/// What every table has: its rows, and a look-up by their IDs.
template <class Row>
struct RowCollection {
    std::vector<Row> DataArray;
    /// The position of each ID in DataArray. Not stored: see BuildDataDict.
    std::map<std::string, std::size_t, std::less<>> DataDict;

    /// Throws DecodeError when two rows share an ID.
    void BuildDataDict() {
        DataDict.clear();
        for (const Row& row : DataArray) {
            if (!DataDict.emplace(row.ID, DataDict.size()).second) throw DecodeError("two rows have the ID " + row.ID);
        }
    }

    /// The row with this ID, or null.
    const Row* Find(std::string_view id) const {
        const auto found = DataDict.find(id);
        return found == DataDict.end() ? nullptr : &DataArray[found->second];
    }

    /// The row with this ID; throws std::out_of_range when there is none.
    const Row& At(std::string_view id) const {
        if (const Row* row = Find(id)) return *row;
        throw std::out_of_range("no row has the ID " + std::string(id));
    }

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.DataArray); }
};

}  // namespace orvalin::data
