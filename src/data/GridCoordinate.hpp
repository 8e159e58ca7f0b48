#pragma once

namespace orvalin::data {

/// A board cell, or an offset between two cells: X is the column and Y the row, counted from the bottom.
struct GridCoordinate {
    int X = 0;
    int Y = 0;

    friend bool operator==(GridCoordinate, GridCoordinate) = default;
};

}  // namespace orvalin::data
