#pragma once

#include <optional>
#include <string>

#include "data/codec/Array2D.hpp"

namespace orvalin::data {

/// A brick of a map.
struct StageMapBlockData {
    /// The BlockData::ID of its kind.
    std::string DataID;
    int DataObjectIndex = 0;
    int HorzIndex = 0;
    int VertIndex = 0;
    int HealthPoint = 0;
    /// Set on the cell that anchors a brick of several cells.
    bool BigAnchor = false;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataID, self.DataObjectIndex, self.HorzIndex, self.VertIndex, self.HealthPoint,
                         self.BigAnchor);
    }
};

/// The starting layout of a stage, or a block of rows for endless mode. Map files hold one in an LZ4Envelope.
struct StageMapData {
    std::string StageID;
    int ColorGroupDataIndex = 0;
    /// Indexed (column, row), with row 0 at the bottom. A map may be taller than the screen.
    Array2D<std::optional<StageMapBlockData>> TheBlockDatas;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.StageID, self.ColorGroupDataIndex, self.TheBlockDatas);
    }
};

}  // namespace orvalin::data
