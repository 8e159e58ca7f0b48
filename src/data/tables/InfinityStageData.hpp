#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/RowCollection.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::data {

/// The map that feeds endless mode over a range of turns.
struct InfinityStageData {
    int DataIndex = 0;
    std::string ID;
    /// The first and the last turn, counted from 1.
    int TurnMin = 0;
    int TurnMax = 0;
    std::string MapFilePath;

    // Not stored: the board fills these.
    std::optional<StageMapData> MapData;
    /// The map's rows in chunks, as (count, first row).
    std::vector<std::pair<int, int>> MapLineBeginIndexList;
    /// The order in which the rows are played.
    std::vector<int> MapLineIndexList;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.TurnMin, self.TurnMax, self.MapFilePath);
    }
};

struct InfinityStageDataCollection : RowCollection<InfinityStageData> {
    /// The first block that covers a turn counted from 0, or null. The table is a handful of rows, asked once a turn.
    InfinityStageData* FindByTurn(int turn) {
        for (InfinityStageData& block : DataArray) {
            if (block.TurnMin - 1 <= turn && turn <= block.TurnMax - 1) return &block;
        }
        return nullptr;
    }
};

}  // namespace orvalin::data
