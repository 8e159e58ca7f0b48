#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/codec/Array2D.hpp"
#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// A colour as the tables store it, each channel from 0 to 1.
struct PackedColor {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.R, self.G, self.B, self.A); }
};

/// One level of a group of brick colours.
struct BlockColorData {
    int DataIndex = 0;
    int GroupDataIndex = 0;
    std::string ID;
    std::string GroupID;
    PackedColor TheColor;
    PackedColor AppearanceColor;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.GroupDataIndex, self.ID, self.GroupID, self.TheColor,
                         self.AppearanceColor);
    }
};

struct BlockColorDataCollection : RowCollection<BlockColorData> {
    std::vector<std::string> GroupIDs;
    /// The position in DataArray of each (group, level), from the weakest level up.
    Array2D<int> IndicesByGroupIdx;
    /// The rows of each group. Not stored.
    std::map<std::string, std::vector<BlockColorData>, std::less<>> GroupDataDict;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataArray, self.GroupIDs, self.IndicesByGroupIdx);
    }
};

}  // namespace orvalin::data
