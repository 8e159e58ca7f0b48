/*
 * Places grid cells in the world and tells whether play is frozen for a frame.
 */
#include "board/BoardMotion.hpp"

#include "board/BoardScene.hpp"
#include "data/constant/Layout.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {

Vec2 CellPosition(data::GridCoordinate cell) {
    // Cell (2, 3) lies two grid widths and three `GameGridSizeY()` from the start point.
    return BoardScene::Instance().BricksStartPoint +
           Vec2(cell.X, cell.Y) * Vec2(Constant::GameGridSize, Constant::GameGridSizeY());
}

bool IsStandingStill(float delta) {
    return delta <= 0 || Time::Scale() <= 0;
}

}  // namespace orvalin::board
