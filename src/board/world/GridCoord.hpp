#pragma once

#include <cstdint>

#include "data/GridCoordinate.hpp"

namespace orvalin::board {

/// A cell in one integer: the column in the high half and the row in the low half.
using GridCoord = std::int32_t;

inline constexpr GridCoord kNoGridCoord = -1;

constexpr GridCoord ToGridCoord(data::GridCoordinate cell) {
    return cell.X << 16 | cell.Y;
}

constexpr data::GridCoordinate ToCell(GridCoord coord) {
    return {coord >> 16, coord & 0xFFFF};
}

}  // namespace orvalin::board
