#pragma once

#include "data/constant/BrickKinds.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::board {

/// Whether a stage is not won while a brick of this kind stands.
inline bool IsObjective(const data::BlockData& kind) {
    return !kind.IsItem() && kind.ActionTypeInt != Constant::BrickActionTypeSteel;
}

/// Whether the kind never drops, and holds up what stands on it.
inline bool IsAnchored(const data::BlockData& kind) {
    return kind.ActionTypeInt == Constant::BrickActionTypeAnchor ||
           kind.ActionTypeInt == Constant::BrickActionTypeAnchorShield ||
           kind.ActionTypeInt == Constant::BrickActionTypeSteel;
}

/// A footprint without columns counts as one cell.
inline bool CoversSeveralCells(const data::BlockData& kind) {
    return kind.IsBig() && kind.Columns() > 0;
}

/// How many balls the kind adds when it is picked up; 0 for most.
inline int ExtraBallsOf(const data::BlockData& kind) {
    const int item = kind.ItemTypeInt;
    if (item < Constant::BrickItemTypeExtraBall1 || item > Constant::BrickItemTypeExtraBall5) return 0;
    return item - Constant::BrickItemTypeExtraBall1 + 1;
}

}  // namespace orvalin::board
