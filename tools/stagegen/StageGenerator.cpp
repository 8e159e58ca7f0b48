/*
 * Extends a list of stages to a wanted count. Each number is a milestone, a picture or a drawing
 * from a family; the sketch is garnished, hung on the board and turned into a map, and the map is
 * kept only if it passes the checks and differs enough from the stages before it. Milestones and
 * pictures that fail give way to a family. Families wait in a queue whose back holds the ones just
 * used, and one Dice feeds every choice, so an added draw shifts those that follow.
 */
#include "stagegen/StageGenerator.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "content/common/ContentError.hpp"
#include "content/maps/MapChecks.hpp"
#include "content/maps/MapSet.hpp"
#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

using content::Map;

constexpr int kMilestoneEvery = 50;
// Pictures fall on 1, 7, 13 and so on. These are odd and multiples of 50 are even, so the two
// never compete.
constexpr int kPictureEvery = 6;
/// A family comes back only after this many others.
constexpr std::size_t kRest = 8;
constexpr int kAttempts = 200;
constexpr int kFewestSolidCells = 28;
/// The row of the lowest brick, and so the turns that the player has for it.
constexpr int kLowestBrickRow = 5;
// Weights of 1 to 5 become 10 to 50 hit points.
constexpr int kHitPointsPerWeight = 10;

bool IsSolid(const Cell& cell) {
    return cell.What != Kind::Empty && !IsItem(cell.What);
}

int CountSolidCells(const Map& map) {
    int count = 0;
    map.ForEachCell([&](const Cell& cell, int, int) { count += IsSolid(cell) ? 1 : 0; });
    return count;
}

// Returns the number of rows if no cell is solid.
int LowestSolidRow(const Map& map) {
    const auto row =
        std::ranges::find_if(map.Rows, [](const auto& each) { return std::ranges::any_of(each.Cells, IsSolid); });
    return static_cast<int>(row - map.Rows.begin());
}

/// Garnishes the figure and hangs it as high as leaves a free row above it, or else lets it reach past the screen.
Map MakeStage(Picture picture, int number, Dice& dice) {
    Sketch& sketch = picture.Drawing;
    // Blank rows would otherwise count toward the height from which the hanging position is worked
    // out.
    sketch.Trim();
    // A figure that fits ends in row kTopRow - 1, which leaves the top row free. A taller one
    // starts at row 5 and runs upward from there.
    const int lowestRow = std::max(kLowestBrickRow, content::kTopRow - sketch.Height());
    const int figureHeight = sketch.Height();
    Garnish(sketch, dice);
    // Counts the row that Garnish added: with lowestRow 5 and a figure 9 high, the sketch is now
    // 10 high, 5 + 9 - 10 = 4 rows are added, and the lowest brick lands in row 5.
    sketch.AddRowsBelow(lowestRow + figureHeight - sketch.Height());

    Map map{.File = content::StageFileName(number), .Notes = {" " + picture.Description}, .Coin = true};
    // Short figures still get a map that fills the screen.
    map.Rows.resize(std::max(sketch.Height(), content::kTopRow + 1));
    sketch.ForEach([&](int x, int y) {
        map.At(x, y) = sketch.At(x, y);
        if (IsObjective(map.At(x, y).What)) map.At(x, y).HitPoints *= kHitPointsPerWeight;
    });
    // Volleys grow slowly over the game, from about 45 balls to about 65.
    map.Balls.First = 5 * (dice.Between(8, 10) + number / 120);
    // The least allowed 28 solid cells give 560 and 840.
    map.Stars = {20 * CountSolidCells(map), 30 * CountSolidCells(map)};
    return map;
}

// A ContentError from CheckMap only means that the map is rejected; other exceptions pass through.
// The comparison with every earlier stage comes last, as it costs the most.
bool IsFit(const Map& map, const std::vector<Map>& earlier) {
    try {
        CheckMap(map);
    } catch (const content::ContentError&) {
        return false;
    }
    return CountSolidCells(map) >= kFewestSolidCells &&
           std::ranges::all_of(earlier, [&](const Map& other) { return Difference(map, other) >= kLeastDifference; });
}

/// Draws from a family that has rested, which then goes to the back. One that has nothing new to show is retired.
Map DrawFromFamilies(std::deque<Family>& families, const std::vector<Map>& earlier, Dice& dice) {
    while (families.size() > kRest) {
        // Picks from the front half of the rested families and never from the last eight. With 20
        // in the queue, (20 - 8 - 1) / 2 = 5 allows places 0 to 5.
        const auto place = families.begin() + dice.Between(0, static_cast<int>(families.size() - kRest - 1) / 2);
        // Copied out, because erase ends the life of the entry.
        Family family = *place;
        families.erase(place);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            Map map = MakeStage({std::string(family.Description), family.Draw(dice)},
                                static_cast<int>(earlier.size()) + 1, dice);
            if (!IsFit(map, earlier)) continue;
            // The family returns to the back only after a success with stages left. After 200
            // failures it stays out, so each round shortens the queue and the loop ends.
            if (--family.Stages > 0) families.push_back(family);
            return map;
        }
    }
    throw std::runtime_error("the families have run out of new stages; add a family or ask for fewer stages");
}

}  // namespace

int Difference(const Map& first, const Map& second) {
    const auto outline = [](const Map& map, int column, int row) {
        // Empty cells and items are 0, diamonds and rounds 1, covered cells 2 and other solid
        // cells 3. Rounding a corner therefore doesn't make a stage new.
        if (!map.Contains(column, row) || !IsSolid(map.At(column, row))) return 0;
        const Kind kind = map.At(column, row).What;
        return kind == Kind::Diamond || kind == Kind::Round ? 1 : kind == Kind::Covered ? 2 : 3;
    };
    // Lines both maps up by their lowest solid row, so hanging the same figure higher adds no
    // difference.
    const int firstBase = LowestSolidRow(first);
    const int secondBase = LowestSolidRow(second);
    int straight = 0;
    int mirrored = 0;
    for (int y = 0; y < std::max(first.Height() - firstBase, second.Height() - secondBase); ++y) {
        for (int x = 0; x <= kRight; ++x) {
            const int shape = outline(first, x, firstBase + y);
            straight += shape != outline(second, x, secondBase + y) ? 1 : 0;
            mirrored += shape != outline(second, kRight - x, secondBase + y) ? 1 : 0;
        }
    }
    return std::min(straight, mirrored);
}

void GenerateStages(std::vector<Map>& stages, int count, std::vector<Picture> pictures, std::uint32_t seed) {
    Dice dice({seed});
    std::vector<Family> all;
    for (const auto group :
         {FigureFamilies(), PatternFamilies(), PassageFamilies(), MachineFamilies(), TallFamilies()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    dice.Shuffle(all);
    dice.Shuffle(pictures);
    std::deque<Family> families(all.begin(), all.end());

    for (int number = static_cast<int>(stages.size()) + 1; number <= count; ++number) {
        std::optional<Map> drawn;
        if (number % kMilestoneEvery == 0) {
            // Stops at the first number that fits. If none does, the last try is turned down again
            // below and a family takes its place.
            for (int attempt = 0; attempt < kAttempts && !(drawn && IsFit(*drawn, stages)); ++attempt) {
                drawn = MakeStage(DrawNumber(number, dice), number, dice);
            }
        } else if (number % kPictureEvery == 1 && !pictures.empty()) {
            drawn = MakeStage(pictures.back(), number, dice);
            // The picture is used up even if it turns out not to fit.
            pictures.pop_back();
        }
        stages.push_back(drawn && IsFit(*drawn, stages) ? *drawn : DrawFromFamilies(families, stages, dice));
    }
}

}  // namespace orvalin::stagegen
