/*
 * Places the active children row by row, centring each row by itself, in a first pass that counts
 * them and a second that positions them.
 */
#include "engine/ui/GridLayout.hpp"

namespace orvalin {

void GridLayout::Arrange() const {
    const SceneObject& grid = Object();
    int count = 0;
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) count += grid.Child(i).IsActive() ? 1 : 0;

    const int columns = std::max(Columns, 1);
    const Vec2 pitch = CellSize + Spacing;
    int index = 0;
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        SceneObject& cell = grid.Child(i);
        if (!cell.IsActive()) continue;
        const int row = index / columns;
        // Of 5 cells in 3 columns, the last row holds 2, placed at -0.5 and 0.5 pitches.
        const int inRow = std::min(columns, count - row * columns);
        const Vec2 place(index % columns - (inRow - 1) / 2.0, -row);
        const Vec2 topCenter = place * pitch;
        cell.SetAnchor({0.5f, 1}).SetSize(CellSize);
        // Moves from the cell's top centre to its pivot: for a central pivot and a height of 100,
        // 50 down.
        cell.SetAnchoredPosition(topCenter + (cell.Pivot() - Vec2{0.5f, 1}) * CellSize);
        ++index;
    }
}

}  // namespace orvalin
