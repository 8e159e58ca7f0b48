#pragma once

#include <string>

#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// One kind of brick. The kind in row 0 is the plain brick.
struct BlockData {
    /// The BigTypeInt of a brick that covers one cell.
    static constexpr int kSingleCell = 11;

    int DataIndex = 0;
    std::string ID;
    std::string NameLoc;
    bool IsEnable = false;
    std::string ResourcePath;
    std::string PreviewPath;
    /// Whether the brick is tinted by its hit points.
    bool IsColorize = false;
    /// The footprint: columns in the tens digit, rows in the units digit.
    int BigTypeInt = 0;
    /// A Constant::BrickItemType value, or 0 for a brick that is no item.
    int ItemTypeInt = 0;
    /// A Constant::BrickActionType value, or 0.
    int ActionTypeInt = 0;

    int Columns() const { return BigTypeInt / 10; }
    int Rows() const { return BigTypeInt % 10; }
    bool IsBig() const { return BigTypeInt != kSingleCell; }
    bool IsItem() const { return ItemTypeInt != 0; }

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.NameLoc, self.IsEnable, self.ResourcePath, self.PreviewPath,
                         self.IsColorize, self.BigTypeInt, self.ItemTypeInt, self.ActionTypeInt);
    }
};

using BlockDataCollection = RowCollection<BlockData>;

}  // namespace orvalin::data
