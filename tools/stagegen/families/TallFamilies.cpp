/*
 * Builds stages of 13 to 18 rows. The builders work upward from row 0, by stacking carved parts,
 * following a sine curve, or repeating shelves or figures at a fixed interval. Except in the
 * totem, weights generally rise by one every four rows. TallFamilies hands out the table of
 * builders.
 */
#include <cmath>

#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

Sketch TallSketch(Dice& dice) {
    return Sketch(dice.Between(13, 17));
}

/// Carved heads and wings, one on top of another.
Sketch Totem(Dice& dice) {
    // Each row is six cells wide and gives the left half up to the middle column; MirrorLeftHalf
    // completes the face. New parts must keep that width.
    const std::vector<std::vector<std::string_view>> halves = {
        {"...d33", "...3.3", "...333", "...q2."}, {"b...44", "q33344", ".q2244"},
        {"..b..d", "..4444", "..4o44", "...q33"}, {"....d5", "...d55", "...q55"},
        {".d2222", ".2.3*3", ".^.333"},           {"...333", "..o3.^", "...333"},
        {"....44", "..d344", ".dp.44"},
    };
    Sketch sketch(18);
    const int last = static_cast<int>(halves.size()) - 1;
    // The step of 1 to `last` keeps a part from following itself. The last part starts at row 11
    // at the latest and has at most 4 rows, so the stack ends within the 18.
    for (int y = 0, part = dice.Between(0, last); y < 12; part = (part + dice.Between(1, last)) % (last + 1)) {
        sketch.Stamp(0, y, halves[part]);
        y += static_cast<int>(halves[part].size());
    }
    sketch.MirrorLeftHalf();
    return sketch;
}

/// One ribbon that swings from wall to wall, or two that cross.
Sketch Ribbon(Dice& dice) {
    Sketch sketch = TallSketch(dice);
    const double pace = dice.Real(0.38, 0.62);
    const double phase = dice.Real(0, 6.3);
    const bool braided = dice.OneIn(2);
    const double width = braided ? 1.1 : dice.Real(1.6, 2.3);
    const double swing = dice.Real(2.8, 4);
    const auto onRibbon = [&](int x, int y) {
        // `width` is measured to either side of the centre line, so 1.1 makes a ribbon two or
        // three columns wide. A full swing takes about 10 to 17 rows.
        return std::abs(x - kMiddle - swing * std::sin(phase + pace * y)) < width;
    };
    // The second ribbon is the first one seen from the other side, so the two cross wherever the
    // curve passes the middle.
    sketch.Paint([&](int x, int y) { return onRibbon(x, y) || (braided && onRibbon(kRight - x, y)) ? 2 + y / 4 : 0; });
    RoundCorners(sketch);
    return sketch;
}

/// Shelves with their gaps at alternate ends, and something useful in each gap.
Sketch Floors(Dice& dice) {
    Sketch sketch = TallSketch(dice);
    const int thickness = dice.Between(1, 2);
    // A thin shelf gets an extra free row, so the period is 3 or 4 for either thickness.
    const int period = thickness + dice.Between(1, 2) + (thickness == 1 ? 1 : 0);
    const int gap = dice.Between(2, 4);
    const bool centred = dice.OneIn(2);
    for (int y = 0, floor = dice.Between(0, 1); y + thickness <= sketch.Height(); y += period, ++floor) {
        const int top = y + thickness - 1;
        sketch.Fill(0, y, kRight, top, Kind::Plain, 2 + y / 4);
        // Even floors open at the left. Odd ones open at the right or, if centred, up to the
        // middle column, because mirroring adds the other side: gap 3 clears two columns here and
        // three in the end. Mirroring also opens the even floors at both ends.
        const int left = floor % 2 == 0 ? 0 : centred ? kMiddle + 1 - (gap + 1) / 2 : kRight + 1 - gap;
        sketch.Fill(left, y, left + gap - 1, top, Kind::Empty);
        if (dice.OneIn(2)) sketch.Put(left + 1, y, dice.Pick({Kind::HorizontalLaser, Kind::TwoBalls}));
    }
    if (centred) sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    return sketch;
}

/// One small figure many times over, in a staggered flight.
Sketch Flock(Dice& dice) {
    const std::vector<std::vector<std::string_view>> figures = {
        {"d3b", "343", "q3p", ".^."}, {"b.d", "q4p", ".^."}, {".o.", "o5o", ".o."}, {"d4b", "333", "p.q"},
        {"db.", "44b", "qp."},        {"==.", "B=.", "qp."}, {"3.3", "343", "q3p"}, {"dSb", "q4p"},
    };
    const auto& figure = figures[dice.Between(0, static_cast<int>(figures.size()) - 1)];
    const int height = static_cast<int>(figure.size());
    const int formation = dice.Between(0, 2);
    Sketch sketch = TallSketch(dice);
    for (int y = 0, rank = dice.Between(0, 1); y + height <= sketch.Height(); y += height + 1, ++rank) {
        // Formation 0 shifts every other rank by 2 columns and formation 1 by 3, in its wider
        // spacing of 6. Formation 2 moves one column per rank and starts again after three.
        const int first = formation == 0 ? rank % 2 * 2 : formation == 1 ? 1 + rank % 2 * 3 : rank % 3;
        // The figures are three cells wide, and the bound x + 2 keeps the last one whole.
        for (int x = first; x + 2 <= kRight; x += formation == 1 ? 6 : 4) sketch.Stamp(x, y, figure, 2 + y / 4);
    }
    return sketch;
}

constexpr Family kFamilies[] = {
    {"A totem pole, taller than the screen.", Totem},
    {"Ribbons that wind in from above.", Ribbon, 14},
    {"Floor after floor, each with its gap.", Floors, 14},
    {"A flock that keeps coming.", Flock},
};

}  // namespace

std::span<const Family> TallFamilies() {
    return kFamilies;
}

}  // namespace orvalin::stagegen
