/*
 * Turns boards drawn as text into stage maps, and steers the volley that is played on them. MapOf
 * reads a drawing cell by cell, and KindOf gives each filled cell the ID of its block.
 * SpreadVolley works on the running world instead, and overwrites the volley's direction and
 * elapsed time.
 */
#include "Cage.hpp"

#include "board/BoardMotion.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::bench {
namespace {

/// The rows from the top down. A digit is that shape of solid brick, and the others are in `KindOf`.
using Rows = std::array<std::string_view, Constant::GameGridScreenYCount>;

std::string KindOf(char cell) {
    switch (cell) {
        case 'L': return "BLK030";  // laser
        case 'I': return "BLK034";  // warp entry
        case 'O': return "BLK035";  // warp exit
        case '-': return "BLK042";  // an item that does nothing
        // '7' becomes BLK007. A new letter needs a case of its own, or it ends up here as an ID
        // such as BLK00X.
        default: return std::string("BLK00") + cell;
    }
}

data::StageMapData MapOf(const Rows& rows) {
    constexpr int kUnbreakable = 9'999'999;
    data::StageMapData map{.TheBlockDatas = {Constant::GameGridXCount, Constant::GameGridScreenYCount}};
    for (int y = 0; y < Constant::GameGridScreenYCount; ++y) {
        for (int x = 0; x < Constant::GameGridXCount; ++x) {
            // Drawings start at the top, but y counts from the bottom: of 13 rows, y = 0 reads
            // rows[12] and y = 5 reads rows[7]. Nothing checks the lengths, so each row needs one
            // character for each column.
            const char cell = rows[rows.size() - 1 - y][x];
            if (cell == '.') continue;
            map.TheBlockDatas(x, y) = {
                .DataID = KindOf(cell), .HorzIndex = x, .VertIndex = y, .HealthPoint = kUnbreakable};
        }
    }
    return map;
}

}  // namespace

// clang-format off
data::StageMapData LatticeCage() {
    // The solid row at y = 3 is the floor. The entry lies under it at y = 1 and the exit above it
    // at y = 5, both at x = 5.
    return MapOf({"6.1.3.5.7.2",
                  "...........",
                  "4.6.1.3.5.7",
                  "...........",
                  "2.4.6.1.3.5",
                  "...........",
                  "7.2.4.6.1.3",
                  ".....O.....",
                  "...........",
                  "11111111111",
                  "...........",
                  ".....I.....",
                  "..........."});
}

data::StageMapData FullCage() {
    return MapOf({"11111111111",
                  "17171717171",
                  "14-------51",
                  "1--7---6--1",
                  "1----L----1",
                  "1--6---7--1",
                  "1---------1",
                  "12---O---31",
                  "11111111111",
                  "16161616161",
                  "11111111111",
                  "11111I11111",
                  "..........."});
}
// clang-format on

void SpreadVolley(board::OVWorld& world, float volleySeconds) {
    board::BTBallShootingParam& volley = world.TheBTBallShootingParam;
    // The count picks one of 101 directions, 0.1 degrees apart: 0 gives -5, 50 goes straight up,
    // 100 gives 5, and 101 starts over at -5.
    volley.ShootingDir = Rotate(board::kUp, static_cast<float>(volley.BallShootingCount % 101 - 50) / 10);
    // Set anew at each call, so that time added during a frame does not pile up.
    volley.ShootingRealElapsed = volleySeconds;
}

}  // namespace orvalin::bench
