#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/maps/Kind.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::content {

inline constexpr int kColumns = Constant::GameGridXCount;
/// The highest row on screen. A map's rows above it scroll in, one a turn.
inline constexpr int kTopRow = Constant::GameGridScreenYCount - 1;

struct Cell {
    Kind What = Kind::Empty;
    int HitPoints = 1;
    /// Left out, every cell has an index of its own.
    std::optional<int> ObjectIndex;

    bool operator==(const Cell&) const = default;
};

struct MapRow {
    std::array<Cell, kColumns> Cells;
    /// Where the text has this row; 0 if it does not.
    int Line = 0;
};

/// The score bar puts the two-star marker as far along as its score is of three stars'. Kept between a quarter and
/// three quarters of it, the marker stands clear of the first and the last.
constexpr bool AreStarMarkersApart(int twoStars, int threeStars) {
    return 4 * twoStars >= threeStars && 4 * twoStars <= 3 * threeStars;
}

/// A header line's numbers, and where the text has them.
struct Setting {
    int First = 0;
    int Second = 0;
    int Line = 0;
};

enum class MapUse { Stage, Endless };

/// A stage or an endless block, as its text gives it. docs/stages.md describes the text.
struct Map {
    std::string File;
    MapUse Use = MapUse::Stage;
    /// The comment lines, without their "#".
    std::vector<std::string> Notes;

    Setting Balls;
    /// The scores for two and for three stars.
    Setting Stars;
    /// Until the stage is first cleared, one plain brick becomes a coin brick.
    bool Coin = false;
    /// The first and last turn of an endless block.
    Setting Turns;

    /// Row 0, the bottom, comes first.
    std::vector<MapRow> Rows;

    int Height() const { return static_cast<int>(Rows.size()); }
    bool Contains(int column, int row) const { return column >= 0 && column < kColumns && row >= 0 && row < Height(); }
    Cell& At(int column, int row) { return Rows[row].Cells[column]; }
    const Cell& At(int column, int row) const { return Rows[row].Cells[column]; }
    int ObjectIndexAt(int column, int row) const {
        return At(column, row).ObjectIndex.value_or(row * kColumns + column);
    }

    /// Calls `visit(cell, column, row)` for every cell, bottom row first.
    template <typename Visit>
    void ForEachCell(Visit visit) const {
        for (int row = 0; row < Height(); ++row) {
            for (int column = 0; column < kColumns; ++column) visit(At(column, row), column, row);
        }
    }
};

}  // namespace orvalin::content
