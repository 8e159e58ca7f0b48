#pragma once

#include <array>

#include "board/bricks/BrickKinds.hpp"
#include "data/GridCoordinate.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::board {

/// The cells that a shape reaches from its centre, which is not one of them. It allocates nothing.
class CellArea {
public:
    /// Only the rows below `rowCount` are reached, but for the centre's own row.
    CellArea(AreaShape shape, data::GridCoordinate centre, int rowCount);

    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.begin() + _count; }

private:
    std::array<data::GridCoordinate, Constant::GridXYCacheCount> _cells;
    int _count = 0;
};

}  // namespace orvalin::board
