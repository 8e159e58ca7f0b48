#pragma once

#include <array>
#include <optional>

#include "data/constant/Layout.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::board {

/// The shapes that bombs and lasers share.
enum class AreaShape { Round, Vertical, Horizontal, Plus, X };

/// Nothing for a kind that is no bomb.
std::optional<AreaShape> BombShapeOf(const data::BlockData& kind);
/// Nothing for a kind that is no laser.
std::optional<AreaShape> LaserShapeOf(const data::BlockData& kind);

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
