#include "stagegen/EndlessGenerator.hpp"

#include <fmt/format.h>

#include <numeric>

#include "stagegen/Finish.hpp"

namespace orvalin::stagegen {
namespace {

/// What the rows of one block are made of. A brick's hit points are the turn number and the volley grows by about a
/// ball a turn, so the two keep pace: it is the fuller rows and the doubled bricks that end a game.
struct Phase {
    int LastTurn;
    int FewestBricks;
    int MostBricks;
    // Chances in a hundred: for each brick, and then for each row.
    int Shaped;
    int Doubled;
    int Shielded;
    int ExtraBall;
    int Helper;
};

constexpr Phase kPhases[] = {
    {10, 2, 3, 0, 0, 0, 100, 0},     {30, 3, 4, 15, 0, 0, 100, 15},    {60, 3, 5, 20, 5, 0, 100, 25},
    {100, 4, 5, 20, 10, 3, 95, 25},  {150, 4, 6, 20, 15, 5, 90, 25},   {200, 5, 7, 20, 20, 6, 85, 25},
    {300, 5, 8, 20, 30, 8, 80, 25},  {400, 6, 8, 15, 40, 10, 75, 20},  {600, 6, 9, 15, 50, 12, 70, 20},
    {800, 7, 9, 10, 60, 14, 70, 20}, {1000, 7, 9, 10, 75, 16, 70, 20},
};

content::MapRow MakeRow(const Phase& phase, Dice& dice) {
    const auto chance = [&](int percent) { return dice.Between(1, 100) <= percent; };
    std::vector<Cell> cells(dice.Between(phase.FewestBricks, phase.MostBricks), {Kind::Plain});
    for (Cell& brick : cells) {
        if (chance(phase.Shaped)) {
            brick.What = dice.Pick(
                {Kind::BottomLeft, Kind::BottomRight, Kind::TopLeft, Kind::TopRight, Kind::Diamond, Kind::Round});
        }
        if (chance(phase.Shielded)) {
            brick.What = Kind::Shield;
        } else if (chance(phase.Doubled)) {
            brick.HitPoints = 2;
        }
    }
    if (chance(phase.ExtraBall)) cells.push_back({Kind::OneBall});
    if (chance(phase.Helper)) {
        cells.push_back(
            {dice.Pick({PickLaser(dice), PickLaser(dice), PickBomb(dice), dice.Pick({Kind::Fan, Kind::Thunder})})});
    }
    cells.resize(content::kColumns);
    dice.Shuffle(cells);

    content::MapRow row;
    std::copy(cells.begin(), cells.end(), row.Cells.begin());
    return row;
}

}  // namespace

std::vector<content::Map> GenerateEndless(std::uint32_t seed) {
    Dice dice({seed});
    std::vector<content::Map> blocks;
    int turn = 1;
    for (const Phase& phase : kPhases) {
        content::Map block{
            .File = fmt::format("endless{:02}.txt", blocks.size() + 1),
            .Use = content::MapUse::Endless,
            .Notes = {" The game plays these rows in shuffled chunks. A 2 doubles the turn's hit points."},
            .Turns = {turn, phase.LastTurn}};
        for (; turn <= phase.LastTurn; ++turn) block.Rows.push_back(MakeRow(phase, dice));
        blocks.push_back(std::move(block));
    }
    return blocks;
}

}  // namespace orvalin::stagegen
