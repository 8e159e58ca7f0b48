/*
 * Holds the drawing operations on a grid of rows, row 0 at the bottom. Nearly all drawing ends in
 * Put, which drops whatever falls outside, so callers may draw past the edges without checking.
 * Flips and trims work on the stored rows directly instead. Mirroring has to turn the triangles as
 * well as move them, which is what the two kind maps are for.
 */
#include "stagegen/Sketch.hpp"

#include <algorithm>
#include <cctype>

namespace orvalin::stagegen {
namespace {

Kind Mirrored(Kind kind) {
    switch (kind) {
        case Kind::BottomLeft: return Kind::BottomRight;
        case Kind::BottomRight: return Kind::BottomLeft;
        case Kind::TopLeft: return Kind::TopRight;
        case Kind::TopRight: return Kind::TopLeft;
        default: return kind;
    }
}

Kind Upturned(Kind kind) {
    switch (kind) {
        case Kind::BottomLeft: return Kind::TopLeft;
        case Kind::TopLeft: return Kind::BottomLeft;
        case Kind::BottomRight: return Kind::TopRight;
        case Kind::TopRight: return Kind::BottomRight;
        default: return kind;
    }
}

}  // namespace

// Compares only whether cells are solid: items, weights and the way triangles face make no
// difference.
bool Sketch::IsSymmetric() const {
    bool symmetric = true;
    ForEach([&](int x, int y) { symmetric = symmetric && IsSolid(x, y) == IsSolid(kRight - x, y); });
    return symmetric;
}

void Sketch::ForEach(const std::function<void(int x, int y)>& visit) const {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x <= kRight; ++x) visit(x, y);
    }
}

void Sketch::Put(int x, int y, Kind kind, int weight) {
    // Only objective kinds keep the weight; others are stored with 1.
    if (Contains(x, y)) _rows[y].Cells[x] = {kind, IsObjective(kind) ? weight : 1};
}

void Sketch::PutPair(int x, int y, Kind kind, int weight) {
    // The mirror image is written first, so that in the middle column, where both are the same
    // cell, the kind keeps its given direction.
    Put(kRight - x, y, Mirrored(kind), weight);
    Put(x, y, kind, weight);
}

// Both ends are included, and a range whose end lies before its start fills nothing.
void Sketch::Fill(int left, int bottom, int right, int top, Kind kind, int weight) {
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) Put(x, y, kind, weight);
    }
}

void Sketch::Paint(const std::function<int(int x, int y)>& weight) {
    ForEach([&](int x, int y) {
        if (const int value = weight(x, y); value > 0) Put(x, y, Kind::Plain, value);
    });
}

bool Sketch::Fit(int x, int y, Kind kind, int weight) {
    const auto [width, height] = FootprintOf(kind);
    // Checks all the cells before writing, so a failed fit changes nothing. For two by two, parts
    // 0 to 3 are (0, 0), (1, 0), (0, 1) and (1, 1).
    for (int part = 0; part < width * height; ++part) {
        const int partX = x + part % width;
        const int partY = y + part / width;
        if (!Contains(partX, partY) || !IsEmpty(partX, partY)) return false;
    }
    // Must come before the Put, which turns the bottom left cell from Covered into the brick
    // itself.
    Fill(x, y, x + width - 1, y + height - 1, Kind::Covered);
    Put(x, y, kind, weight);
    return true;
}

void Sketch::Stamp(int x, int y, const std::vector<std::string_view>& rows, int shapeWeight) {
    // Goes from the last row up, since the text has its top row first. A "." leaves what was there
    // before.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row, ++y) {
        int column = x;
        for (const char letter : *row) {
            if (std::isdigit(letter)) {
                Put(column, y, Kind::Plain, letter - '0');
            } else if (letter != '.') {
                Put(column, y, letter == '*' ? Kind::RoundBomb : content::KindOfSymbol({&letter, 1}).value(),
                    shapeWeight);
            }
            ++column;
        }
    }
}

void Sketch::MirrorLeftHalf() {
    ForEach([&](int x, int y) {
        // Overwrites the right half, empty cells included; the middle column stays as it is.
        if (x < kMiddle) PutPair(x, y, At(x, y).What, At(x, y).HitPoints);
    });
}

void Sketch::FlipSideways() {
    for (content::MapRow& row : _rows) {
        std::ranges::reverse(row.Cells);
        for (Cell& cell : row.Cells) cell.What = Mirrored(cell.What);
    }
}

void Sketch::FlipUpsideDown() {
    std::ranges::reverse(_rows);
    for (content::MapRow& row : _rows) {
        for (Cell& cell : row.Cells) cell.What = Upturned(cell.What);
    }
}

void Sketch::Trim() {
    const auto isBlank = [](const content::MapRow& row) { return row.Cells == content::MapRow().Cells; };
    while (!_rows.empty() && isBlank(_rows.back())) _rows.pop_back();
    // A sketch with nothing in it ends with a height of 0.
    _rows.erase(_rows.begin(), std::ranges::find_if_not(_rows, isBlank));
}

}  // namespace orvalin::stagegen
