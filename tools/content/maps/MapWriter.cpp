/*
 * Writes a map as aligned text in two passes over its cells. The first finds the widest cell and
 * the lowest row in use; the second prints notes, header and rows with those two figures, highest
 * row first.
 */
#include "content/maps/MapWriter.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace orvalin::content {
namespace {

constexpr std::size_t kNarrowestCell = 3;

std::string FormatCell(const Cell& cell) {
    std::string word(SymbolOf(cell.What));
    // A single hit point is left unwritten except for objectives, which show their number even
    // when it is 1.
    if (IsObjective(cell.What) || cell.HitPoints != 1) word += std::to_string(cell.HitPoints);
    if (cell.ObjectIndex) word += fmt::format("@{}", *cell.ObjectIndex);
    return word;
}

std::string FormatHeader(const Map& map) {
    if (map.Use == MapUse::Endless) return fmt::format("turns {} {}\n", map.Turns.First, map.Turns.Second);
    return fmt::format("balls {}\nstars {} {}\ncoin {}\n", map.Balls.First, map.Stars.First, map.Stars.Second,
                       map.Coin ? "yes" : "no");
}

}  // namespace

std::string FormatMap(const Map& map) {
    std::size_t width = kNarrowestCell;
    // Starting from Height() means that a stage without bricks prints no rows, while 0 makes an
    // endless block keep all of its rows.
    int lowestRow = map.Use == MapUse::Endless ? 0 : map.Height();
    map.ForEachCell([&](const Cell& cell, int, int row) {
        width = std::max(width, FormatCell(cell).size());
        if (cell.What != Kind::Empty) lowestRow = std::min(lowestRow, row);
    });

    std::string text;
    for (const std::string& note : map.Notes) text += fmt::format("#{}\n", note);
    text += FormatHeader(map) + '\n';
    for (int row = map.Height() - 1; row >= lowestRow; --row) {
        text += fmt::format("{:2} |", row);
        for (const Cell& cell : map.Rows[row].Cells) text += fmt::format(" {:>{}}", FormatCell(cell), width);
        text += '\n';
    }
    return text;
}

}  // namespace orvalin::content
