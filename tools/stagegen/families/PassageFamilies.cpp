/*
 * Builds stages that a ball has to find its way into: shafts, throats, rooms, coils, arches, mazes
 * and cups. Each builder takes a fresh Sketch, makes its random choices with the Dice it is given,
 * fills in walls and then clears the openings, so later calls overwrite earlier ones. Some lay out
 * the left half and leave the rest to MirrorLeftHalf. The table at the end pairs each builder with
 * its description, and PassageFamilies hands that table out.
 */
#include <algorithm>
#include <cmath>

#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

/// A block with a shaft through it. A mirror in every bend turns a rising ball the right way.
Sketch Tunnel(Dice& dice) {
    constexpr int kMirrorWeight = 5;
    Sketch sketch(dice.Between(6, 7));
    const int margin = dice.Between(0, 1);
    const bool twin = dice.OneIn(2);
    sketch.Fill(margin, 0, kRight - margin, sketch.Top(), Kind::Plain);
    Shade(sketch, dice);

    // One column of wall stays on either side of the shaft. A twin shaft stops short of the middle
    // column, which then parts it from its mirror image.
    const int left = margin + 1;
    const int right = twin ? kMiddle - 1 : kRight - left;
    int x = dice.Between(left, right);
    for (int y = 0, bend = dice.Between(1, 2); y <= sketch.Top(); ++y) {
        sketch.Put(x, y, Kind::Empty);
        if (y != bend || y == sketch.Top()) continue;
        const bool rightward = x - left < right - x;
        // The shaft turns to the side with more room. To the right, two columns are then left at
        // least; to the left there may be only one, so the upper bound is clamped. With left 2,
        // right 4 and x 3, both sides are equal and the range becomes 2 to 2.
        const int next = rightward ? dice.Between(x + 2, right) : dice.Between(left, std::max(left, x - 2));
        sketch.Fill(std::min(x, next), y, std::max(x, next), y, Kind::Empty);
        // The mirrors come after the Fill, which has cleared both ends of the passage too.
        sketch.Put(x, y, rightward ? Kind::TopLeft : Kind::TopRight, kMirrorWeight);
        sketch.Put(next, y, rightward ? Kind::BottomRight : Kind::BottomLeft, kMirrorWeight);
        x = next;
        bend += dice.Between(2, 3);
    }
    if (twin) sketch.MirrorLeftHalf();
    return sketch;
}

/// Slopes that gather the volley into a throat, below a chamber with a prize in it.
Sketch Funnel(Dice& dice) {
    const int depth = dice.Between(2, 4);
    const int throat = dice.Pick({kMiddle, kMiddle, 3, 2});
    const bool twin = throat == 2 || (throat == 3 && dice.OneIn(2));
    const int thickness = dice.Between(1, 3);
    Sketch sketch(8);
    sketch.ForEach([&](int x, int y) {
        // Counts columns outward from the slope: below 0 is the open funnel, 0 the slope itself,
        // and more is the wall behind it. With depth 3, the slope is three columns from the throat
        // in row 0 and one column from it in row 2.
        const int intoWall = std::abs(x - throat) - (depth - y);
        if (y >= depth || intoWall < 0 || intoWall > thickness) return;
        const Kind slope = x < throat ? Kind::TopLeft : Kind::TopRight;
        sketch.Put(x, y, intoWall == 0 ? slope : Kind::Plain, intoWall == 0 ? 3 : 2);
    });

    const int reach = dice.Between(2, 5);
    const int roof = std::min(sketch.Top(), depth + dice.Between(2, 4));
    // The box may reach past the sketch: throat 2 and reach 5 start it at column -3. It is filled
    // first, then hollowed, and last its floor is opened over the throat.
    sketch.Fill(throat - reach, depth, throat + reach, roof, Kind::Plain, 4);
    sketch.Fill(throat - reach + 1, depth + 1, throat + reach - 1, roof - 1, Kind::Empty);
    sketch.Put(throat, depth, Kind::Empty);
    sketch.Put(throat, roof - 1, PickPrize(dice));
    if (twin) sketch.MirrorLeftHalf();
    return sketch;
}

/// A house of rooms. Every room has a door, and some have a prize.
Sketch Chambers(Dice& dice) {
    Sketch sketch(dice.Between(7, 8));
    const Kind door = dice.Pick({Kind::Empty, Kind::Empty, Kind::Shield});
    const int storey = dice.Between(3, 4);
    // The two storeys share the row at `storey`. The lower one is drawn last, so its lighter
    // ceiling replaces the upper floor wherever they overlap.
    for (const auto& [floor, ceiling] : {std::pair(storey, sketch.Top()), std::pair(0, storey)}) {
        const int outer = dice.Between(0, 2);
        // Picking `outer` leaves the first room without width, so one room spans the storey.
        // Picking kMiddle leaves the second without width, and mirroring gives two rooms with a
        // common wall. Otherwise there are three.
        const int inner = dice.Pick({outer, kMiddle, std::min(outer + 3, 4)});
        const int weight = floor == 0 ? 2 : 4;
        const auto room = [&, bottom = floor, top = ceiling](int left, int right) {
            if (right - left < 2) return;
            sketch.Fill(left, bottom, right, top, Kind::Plain, weight);
            sketch.Fill(left + 1, bottom + 1, right - 1, top - 1, Kind::Empty);
            if (dice.OneIn(2)) sketch.Put((left + right) / 2, top - 1, PickPrize(dice));
        };
        room(outer, inner);
        room(inner, kRight - inner);
    }
    for (const int floor : {0, storey}) {
        const int x = dice.Between(1, kMiddle);
        if (sketch.IsPlain(x, floor)) sketch.Put(x, floor, door);
    }
    sketch.MirrorLeftHalf();
    return sketch;
}

/// One wall, wound inward around a prize.
Sketch Spiral(Dice& dice) {
    Sketch sketch(dice.Between(7, 9));
    int left = dice.Between(0, 2);
    int right = kRight - dice.Between(0, 1);
    int bottom = 0;
    int top = sketch.Top();
    int weight = 2;
    // Each left wall starts two rows below its own turn, where it meets the start of the previous
    // bottom wall, so the wall is continuous. The bottom wall starts at left + 2, which leaves
    // column left + 1 open as the lane inward.
    for (; right - left >= 2 && top - bottom >= 2; left += 2, right -= 2, bottom += 2, top -= 2, ++weight) {
        sketch.Fill(left, std::max(0, bottom - 2), left, top, Kind::Plain, weight);
        sketch.Fill(left, top, right, top, Kind::Plain, weight + 1);
        sketch.Fill(right, bottom, right, top, Kind::Plain, weight);
        sketch.Fill(left + 2, bottom, right, bottom, Kind::Plain, weight);
    }
    // The loop has already stepped past the last turn. If that turn had right 8 and top 4, the
    // values are now 6 and 2, and the prize lands at column 7, row 3, just inside the corner.
    sketch.Put(right + 1, top + 1, PickPrize(dice));
    if (dice.OneIn(2)) RoundCorners(sketch);
    if (dice.OneIn(2)) sketch.FlipSideways();
    if (dice.OneIn(3)) sketch.FlipUpsideDown();
    return sketch;
}

/// Arches within arches, open below and joined by gaps.
Sketch Arches(Dice& dice) {
    Sketch sketch(8);
    const int centre = dice.Pick({kMiddle, kMiddle, 0, 2});
    const int foot = dice.Between(0, 3);
    const double roundness = dice.Pick({1.0, 2.0, 2.0, 8.0});
    const int period = dice.Between(2, 3) + (roundness == 1 ? 1 : 0);
    const int offset = dice.Between(0, period - 1);
    const int outermost = centre == kMiddle ? dice.Between(5, 7) : 9;
    sketch.Paint([&](int x, int y) {
        // Height below `foot` counts as 0, which gives the arches straight legs. The exponent sets
        // their shape: 1 gives a gable, 2 a circle and 8 nearly a square.
        const double power = std::pow(std::abs(x - centre), roundness) + std::pow(std::max(0, y - foot), roundness);
        const int radius = static_cast<int>(std::pow(power, 1 / roundness) + 0.4);
        // Out of every `period` rings, half are wall, rounded up: 1 of 2, 2 of 3, or 2 of 4.
        const bool wall = (radius + offset) % period < (period + 1) / 2;
        return wall && radius <= outermost ? 2 + (radius + offset) / period % 4 : 0;
    });
    RoundCorners(sketch);
    if (dice.OneIn(2)) sketch.FlipSideways();
    return sketch;
}

/// Knocks through from a room of the maze to every room that has not been reached yet.
void Burrow(Sketch& sketch, Dice& dice, int x, int y) {
    sketch.Put(x, y, Kind::Empty);
    std::vector<std::pair<int, int>> ways = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    dice.Shuffle(ways);
    for (const auto& [dx, dy] : ways) {
        // Rooms lie two cells apart with a wall between them. A room that is still Plain has not
        // been reached, so each is entered once and the recursion ends. Columns past kMiddle are
        // left to the mirroring.
        if (x + 2 * dx > kMiddle || !sketch.IsPlain(x + 2 * dx, y + 2 * dy)) continue;
        sketch.Put(x + dx, y + dy, Kind::Empty);
        Burrow(sketch, dice, x + 2 * dx, y + 2 * dy);
    }
}

Sketch Maze(Dice& dice) {
    Sketch sketch(dice.Pick({7, 7, 9}));
    sketch.Fill(0, 0, kRight, sketch.Top(), Kind::Plain);
    Shade(sketch, dice);
    const int door = dice.Pick({1, 3, kMiddle});
    Burrow(sketch, dice, door, 1);
    sketch.Put(door, 0, Kind::Empty);
    // The prize goes into a room of the highest row, across from the door: door 1 gives column
    // kMiddle, and door kMiddle gives column 1. This follows Burrow, which would take a prize for
    // a room already reached.
    sketch.Put(kMiddle + 1 - door, sketch.Top() - 1, PickPrize(dice));
    sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    return sketch;
}

/// Cups that are open above, so that a volley which is lobbed in stays there, and a lid to bounce it down from.
Sketch Cups(Dice& dice) {
    Sketch sketch(8);
    for (int left = dice.Between(0, 1); left + 2 <= kRight;) {
        const int right = std::min(kRight, left + dice.Between(2, 4));
        const int floor = dice.Between(0, 2);
        const int rim = floor + dice.Between(2, 3);
        sketch.Fill(left, floor, right, rim, Kind::Plain, 2 + floor);
        // The hollow includes the rim row, so the cup has no ceiling. The lid two rows above the
        // rim leaves one row free to enter by; at most it is in row 2 + 3 + 2 = 7.
        sketch.Fill(left + 1, floor + 1, right - 1, rim, Kind::Empty);
        sketch.Put((left + right) / 2, floor + 1, dice.Pick({Kind::Round, Kind::RoundLaser, Kind::ThreeBalls}), 5);
        sketch.Stamp(left, floor, {"q"}, 2 + floor);
        sketch.Stamp(right, floor, {"p"}, 2 + floor);
        sketch.Stamp((left + right) / 2 - 1, rim + 2, {"q5p"}, 5);
        left = right + 2;
    }
    if (dice.OneIn(2)) sketch.FlipSideways();
    return sketch;
}

constexpr Family kFamilies[] = {
    {"A tunnel with a mirror in every bend.", Tunnel},
    {"A funnel into a chamber.", Funnel, 14},
    {"Chambers.", Chambers, 12},
    {"A spiral with a prize at its heart.", Spiral, 7},
    {"A maze.", Maze, 12},
    {"Cups to lob a volley into.", Cups, 14},
    {"Arches within arches.", Arches},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Family> PassageFamilies() {
    return kFamilies;
}

}  // namespace orvalin::stagegen
