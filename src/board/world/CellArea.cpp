/*
 * Collects the cells a shape reaches into a fixed array. Each candidate goes through `add`, which
 * drops the centre and whatever lies off the board, so the loops may run past the edges.
 */
#include "board/world/CellArea.hpp"

#include "data/constant/Board.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::board {

CellArea::CellArea(AreaShape shape, data::GridCoordinate centre, int rowCount) {
    const auto add = [&](int dx, int dy) {
        const data::GridCoordinate cell{centre.X + dx, centre.Y + dy};
        // With 9 rows, a centre in row 9 still reaches along its own row, but nothing else at or
        // above row 9.
        const bool isRowReached = dy == 0 || (cell.Y >= 0 && cell.Y < rowCount);
        if (cell != centre && cell.X >= 0 && cell.X < Constant::GameGridXCount && isRowReached) {
            // `at` throws if the array is full, instead of writing past its end.
            _cells.at(_count++) = cell;
        }
    };
    // Every line crosses the whole board.
    const auto addLine = [&](int dx, int dy) {
        constexpr int kReach = Constant::BrickBombHVAffectCount;
        for (int i = -kReach; i <= kReach; ++i) add(i * dx, i * dy);
    };

    if (shape == AreaShape::Round) {
        constexpr int kReach = Constant::BrickBombAffectCount;
        // A full square, corners included.
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) add(dx, dy);
        }
    }
    if (shape == AreaShape::Horizontal || shape == AreaShape::Plus) addLine(1, 0);
    if (shape == AreaShape::Vertical || shape == AreaShape::Plus) addLine(0, 1);
    if (shape == AreaShape::X) {
        // The diagonals cross only at the centre, which is left out, so no cell is listed twice.
        addLine(1, 1);
        addLine(1, -1);
    }
}

}  // namespace orvalin::board
