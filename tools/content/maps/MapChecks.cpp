/*
 * Decides whether a map that has been read can be played, and throws a ContentError at the first
 * rule it breaks. CheckMap tests hit points and thunder items for both uses, then runs the rules
 * for a stage or those for an endless block. The checks change nothing in the map; what they
 * gather lives in local variables. For a stage the footprints are checked before the piles, so by
 * then each covered cell is known to belong to a big brick.
 */
#include "content/maps/MapChecks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/common/ContentError.hpp"

namespace orvalin::content {
namespace {

/// A brick on a lower row would lose the game at the first drop.
constexpr int kLowestRow = 2;
/// An endless block is played in chunks of two or three rows.
constexpr int kFewestEndlessRows = 2;

[[noreturn]] void Refuse(const Map& map, int line, const std::string& reason) {
    throw ContentError(map.File, line, reason);
}

[[noreturn]] void Refuse(const Map& map, int column, int row, std::string_view reason) {
    // The line is 0 for a row that the text does not have.
    Refuse(map, map.Rows[row].Line, fmt::format("column {}, row {}: {}", column, row, reason));
}

bool IsWarp(Kind kind) {
    return kind == Kind::WarpEntry || kind == Kind::WarpExit;
}

void CheckHitPoints(const Map& map) {
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (cell.HitPoints < 1) Refuse(map, column, row, "hit points below 1");
    });
}

/// Thunder items keep their targets by object index, so two with one index would strike the same bricks.
void CheckThunder(const Map& map) {
    // Default indices, row * kColumns + column, differ from cell to cell, so a clash takes an
    // explicit index. For example, a thunder item given 2 * kColumns clashes with one at column 0,
    // row 2 that has none given.
    std::set<int> indices;
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (cell.What == Kind::Thunder && !indices.insert(map.ObjectIndexAt(column, row)).second) {
            Refuse(map, column, row, "two thunder items with the same object index");
        }
    });
}

void CheckFootprints(const Map& map) {
    // The cells claimed by the big bricks seen so far. A big brick stands in its bottom-left cell
    // and the visit goes from the bottom row up and from left to right, so a brick is met before
    // the cells it covers. A covered cell not yet in the set therefore has no owner.
    std::set<std::pair<int, int>> covered;
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (cell.What == Kind::Covered && !covered.contains({column, row})) {
            Refuse(map, column, row, "no big brick covers this cell");
        }
        const Footprint size = FootprintOf(cell.What);
        // Part 0 is the brick's own cell. With a width of 2 and a height of 3, part 3 is one
        // column right and one row up. A brick of one cell skips the loop.
        for (int part = 1; part < size.Width * size.Height; ++part) {
            const int x = column + part % size.Width;
            const int y = row + part / size.Width;
            // Must come before At, which does not check its bounds.
            if (!map.Contains(x, y)) Refuse(map, column, row, "the big brick reaches out of the map");
            if (IsPlaced(map.At(x, y).What) || !covered.emplace(x, y).second) Refuse(map, x, y, "bricks overlap");
            // Placed bricks and cells claimed twice are already refused, so what fails here is an
            // empty cell.
            if (map.At(x, y).What != Kind::Covered) Refuse(map, column, row, "mark the big brick's other cells with =");
        }
    });
}

void CheckBottomRows(const Map& map) {
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (row < kLowestRow && cell.What != Kind::Empty) Refuse(map, column, row, "rows 0 and 1 must be empty");
    });
}

/// Bricks come to rest on a fixed one. Those that pile up past the screen could never be hit, and a big brick, which
/// looks only at its own column as it drops, would sink into the pile.
void CheckPiles(const Map& map) {
    for (int column = 0; column < kColumns; ++column) {
        // The highest row taken once the bricks seen so far have come to rest on the fixed one;
        // without a value until the column has a fixed brick.
        std::optional<int> pileTop;
        for (int row = 0; row < map.Height(); ++row) {
            const Kind kind = map.At(column, row).What;
            if (IsFixed(kind)) {
                if (row > kTopRow) Refuse(map, column, row, "an anchor or steel brick above row 12");
                // A higher fixed brick starts a pile of its own, so what was counted below it no
                // longer matters.
                pileTop = row;
            } else if (pileTop && (IsBig(kind) || kind == Kind::Covered)) {
                // Testing Covered as well catches a big brick's other columns, where its own kind
                // does not appear.
                Refuse(map, column, row, "a big brick with an anchor or steel brick below it");
            } else if (pileTop && IsPlaced(kind) && ++*pileTop > kTopRow) {
                // Each brick or item adds one row whatever the gaps between them. Over an anchor
                // in row 10, the next two rest in rows 11 and 12, and the third would be in row 13
                // and is refused.
                Refuse(map, column, row, "held above row 12 by an anchor or steel brick");
            }
        }
    }
}

void CheckWarps(const Map& map) {
    std::set<Kind> ends;
    int line = 0;
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (!IsWarp(cell.What)) return;
        if (row > kTopRow) Refuse(map, column, row, "a warp must be on screen from the start");
        if (!ends.insert(cell.What).second) Refuse(map, column, row, "more than one pair of warps");
        line = map.Rows[row].Line;
    });
    // No warps at all is fine. Since a repeated end is refused above, two entries in the set mean
    // one complete pair.
    if (ends.size() == 1) Refuse(map, line, "a warp needs both its entry and its exit");
}

void CheckStage(const Map& map) {
    if (map.Balls.First < 1) Refuse(map, map.Balls.Line, "the ball count must be at least 1");
    if (map.Stars.First <= 0 || map.Stars.Second <= map.Stars.First) {
        Refuse(map, map.Stars.Line, "star scores must be 0 < two stars < three stars");
    }
    // With 1000 for three stars, 300 passes because 1200 lies between 1000 and 3000, while 200
    // fails because 800 is below 1000.
    if (!AreStarMarkersApart(map.Stars.First, map.Stars.Second)) {
        Refuse(map, map.Stars.Line, "two stars must need a quarter to three quarters of the three-star score");
    }
    CheckBottomRows(map);
    CheckFootprints(map);
    CheckPiles(map);
    CheckWarps(map);
}

void CheckEndlessBlock(const Map& map) {
    if (map.Turns.First < 1 || map.Turns.Second < map.Turns.First) {
        Refuse(map, map.Turns.Line, "turns must be 1 <= first <= last");
    }
    // Turns 5 to 9 need five rows; turns 5 to 5 would need one, which is raised to two.
    const int needed = std::max(kFewestEndlessRows, map.Turns.Second - map.Turns.First + 1);
    if (map.Height() < needed) {
        Refuse(map, map.Turns.Line, fmt::format("the block needs {} rows but has {}", needed, map.Height()));
    }
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        // Covered is refused along with the big bricks because CheckFootprints does not run for
        // endless blocks.
        if (IsWarp(cell.What) || IsFixed(cell.What) || IsBig(cell.What) || cell.What == Kind::Covered) {
            Refuse(map, column, row, "an endless block takes no warps, anchors, steel or big bricks");
        }
    });
}

}  // namespace

void CheckMap(const Map& map) {
    CheckHitPoints(map);
    CheckThunder(map);
    if (map.Use == MapUse::Stage) {
        CheckStage(map);
    } else {
        CheckEndlessBlock(map);
    }
}

}  // namespace orvalin::content
