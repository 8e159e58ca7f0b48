/*
 * Keeps the cell height and the vertical scale in one shared mutable record, and builds the table
 * of neighbour offsets at start-up. Neither setter touches the other value, so a caller that
 * changes the board's proportions must set both.
 */
#include "data/constant/Layout.hpp"

#include "engine/scene/Singleton.hpp"

namespace orvalin::Constant {
namespace {

struct BoardScale {
    float CellHeight = GameGridSize;
    float YFactor = 1;
};

auto BuildOffsetsByDistance() {
    std::array<std::vector<data::GridCoordinate>, GameGridXCount> lists;
    // Each list repeats the nearer offsets: list 0 is empty, list 1 has 8 and list 2 has 24.
    for (int distance = 0; distance < GameGridXCount; ++distance) {
        for (int x = -distance; x <= distance; ++x) {
            for (int y = -distance; y <= distance; ++y) {
                if (x != 0 || y != 0) lists[distance].push_back({x, y});
            }
        }
    }
    return lists;
}

}  // namespace

const std::array<std::vector<data::GridCoordinate>, GameGridXCount> GridAroundRelativeXY = BuildOffsetsByDistance();

float GameGridSizeY() {
    return Singleton<BoardScale>().CellHeight;
}

void SetGameGridSizeY(float size) {
    Singleton<BoardScale>().CellHeight = size;
}

float ScreenYScaleFactor() {
    return Singleton<BoardScale>().YFactor;
}

void SetScreenYScaleFactor(float factor) {
    Singleton<BoardScale>().YFactor = factor;
}

}  // namespace orvalin::Constant
