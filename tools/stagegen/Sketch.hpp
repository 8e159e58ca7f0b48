#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/maps/Dice.hpp"
#include "content/maps/Map.hpp"

namespace orvalin::stagegen {

using content::Cell;
using content::Dice;
using content::Kind;

inline constexpr int kRight = content::kColumns - 1;
inline constexpr int kMiddle = kRight / 2;

/// A figure before it is hung on the board. (0, 0) is its bottom left; outside it, cells read as empty and ignore what
/// is put there. Its hit points are weights, mostly 1 to 5, which tuning scales.
class Sketch {
public:
    explicit Sketch(int height) : _rows(height) {}

    int Height() const { return static_cast<int>(_rows.size()); }
    int Top() const { return Height() - 1; }
    bool Contains(int x, int y) const { return x >= 0 && x <= kRight && y >= 0 && y < Height(); }
    Cell At(int x, int y) const { return Contains(x, y) ? _rows[y].Cells[x] : Cell(); }
    bool IsEmpty(int x, int y) const { return At(x, y).What == Kind::Empty; }
    bool IsPlain(int x, int y) const { return At(x, y).What == Kind::Plain; }
    /// Whether balls bounce off the cell.
    bool IsSolid(int x, int y) const { return !IsEmpty(x, y) && !IsItem(At(x, y).What); }
    bool IsSymmetric() const;
    void ForEach(const std::function<void(int x, int y)>& visit) const;

    void Put(int x, int y, Kind kind, int weight = 1);
    /// Here and in the mirror image of here.
    void PutPair(int x, int y, Kind kind, int weight = 1);
    void Fill(int left, int bottom, int right, int top, Kind kind, int weight = 1);
    /// Puts a plain brick wherever the function gives a weight above 0.
    void Paint(const std::function<int(int x, int y)>& weight);
    /// Puts a brick of any size if all its cells are free, and says whether they were.
    bool Fit(int x, int y, Kind kind, int weight);
    /// Draws rows of letters, top row first, with their bottom left at (x, y). A digit is a plain brick of that weight,
    /// "*" a bomb, and another letter the kind that it stands for in a map.
    void Stamp(int x, int y, const std::vector<std::string_view>& rows, int shapeWeight = 2);

    // These three do not know about big bricks.
    void MirrorLeftHalf();
    void FlipSideways();
    void FlipUpsideDown();

    /// Adds empty rows at the bottom, which moves everything up.
    void AddRowsBelow(int count) { _rows.insert(_rows.begin(), count, {}); }
    /// Drops the empty rows at the top and the bottom.
    void Trim();

private:
    std::vector<content::MapRow> _rows;
};

}  // namespace orvalin::stagegen
