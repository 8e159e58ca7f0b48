/*
 * Draws the families that are shapes to look at. Each function takes only the dice, sets its
 * proportions from them and returns a fresh sketch, so repeated calls give variations on one idea.
 * Several draw just the left half and let MirrorLeftHalf supply the rest. Garnishing and hanging
 * on the board come later, in the stage generator, which reaches these functions through the table
 * at the end.
 */
#include <algorithm>
#include <cmath>

#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

/// A body, two wings and a pair of eyes, each an oval.
Sketch Crest(Dice& dice) {
    Sketch sketch(8);
    const auto oval = [&](int centreX, double centreY, double width, double height) {
        sketch.Paint(
            [&](int x, int y) { return std::hypot((x - centreX) / width, (y - centreY) / height) <= 1 ? 1 : 0; });
    };
    // Half steps from 2.5 to 4.5, so the body is centred on a row or between two.
    const double bodyY = dice.Between(5, 9) / 2.0;
    const double bodyWidth = dice.Real(1.3, 3.4);
    oval(kMiddle, bodyY, bodyWidth, dice.Real(2.6, 4));
    for (const int wingY : {dice.Between(1, 2), dice.Between(4, 6)}) {
        const int wingX = dice.Between(1, 3);
        // Each wing is there three times in four. Its centre lies between two rows, 0.5 from each,
        // and the next rows are 1.5 away, beyond the 1.2, so a wing is two rows high.
        if (!dice.OneIn(4)) oval(wingX, wingY + 0.5, dice.Pick({1.3, 1.6, 2.3}), 1.2);
    }
    // Opens one eye, and the mirroring makes the other. Above a width of 2.2 the body always
    // reaches the cell beyond the eye: at worst, hypot(2 / 2.2, 1 / 2.6) is about 0.99.
    if (bodyWidth > 2.2) sketch.Put(kMiddle - 1, static_cast<int>(bodyY) + 1, Kind::Empty);
    // Comes before the rounding, which has to see the final neighbours on both sides.
    sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    Shade(sketch, dice);
    return sketch;
}

/// The same in all eight directions: spokes, a ring and studs.
Sketch Mandala(Dice& dice) {
    constexpr int kRadius = 4;
    Sketch sketch(2 * kRadius + 1);
    const int ring = dice.Between(2, 5);
    const int core = dice.Between(0, 1);
    const int straight = dice.Pick({0, 3, 4, 4});
    const int slanted = dice.Pick({0, 2, 3, 4});
    // A square ring of 5 would lie outside the radius of 4, while a slanted one still shows, at 4
    // + 1 and 3 + 2.
    const bool square = ring < kRadius && dice.OneIn(2);
    const Kind stud = dice.Pick({Kind::Diamond, Kind::Round});
    sketch.ForEach([&](int x, int y) {
        // Folding each cell to its larger and smaller distance from the centre makes one set of
        // rules serve all eight directions.
        const int far = std::max(std::abs(x - kMiddle), std::abs(y - kRadius));
        const int near = std::min(std::abs(x - kMiddle), std::abs(y - kRadius));
        if (far > kRadius) return;
        // The first match wins, so the core covers the ring, and the ring cuts through the spokes.
        if (far <= core) {
            sketch.Put(x, y, Kind::Plain, 5);
        } else if ((square ? far : far + near) == ring) {
            sketch.Put(x, y, Kind::Plain, 4);
        } else if (near == 0 && far <= straight) {
            sketch.Put(x, y, far == straight ? stud : Kind::Plain, 2);
        } else if (near == far && far <= slanted) {
            sketch.Put(x, y, stud, 3);
        } else if (far == kRadius && near == 2 && ring < kRadius) {
            sketch.Put(x, y, stud, 1);
        }
    });
    // Comes last, to replace the core brick in the centre.
    sketch.Put(kMiddle, kRadius, dice.Pick({Kind::PlusBomb, Kind::XBomb, Kind::PlusLaser, Kind::XLaser}), 5);
    return sketch;
}

Sketch Mountains(Dice& dice) {
    Sketch sketch(8);
    const auto peak = [&](int centre, int height) {
        for (int y = 0; y < height; ++y) {
            // A height of 4 gives rows 7, 5, 3 and 1 wide with weights 2, 3, 4 and 5. Slopes that
            // run past a wall are cut off by Put.
            const int reach = height - 1 - y;
            sketch.Fill(centre - reach, y, centre + reach, y, Kind::Plain, std::max(2, 5 - reach));
        }
    };
    const bool symmetric = dice.OneIn(2);
    for (const int centre : {dice.Between(0, 2), dice.Between(8, 10), symmetric ? kMiddle : dice.Between(3, 7)}) {
        peak(centre, dice.Between(3, 7));
    }
    const int cave = dice.Between(2, 4);
    const int caveSize = dice.Between(0, 1);
    // One cell, or two by two. A large cave at column 4 takes in the middle column, so the
    // mirrored form has an opening three wide.
    sketch.Fill(cave, 0, cave + caveSize, caveSize, Kind::Empty);
    if (symmetric) sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    // Can follow the rounding, because the flip turns the triangles too.
    if (dice.OneIn(2)) sketch.FlipUpsideDown();
    return sketch;
}

Sketch Skyline(Dice& dice) {
    Sketch sketch(8);
    for (int left = dice.Between(0, 1); left < kRight;) {
        // The loop leaves at least two columns, so a house cut short at the wall is still two
        // wide.
        const int width = std::min(dice.Pick({1, 2, 3, 3, 3}), kRight + 1 - left);
        // At most 6, which leaves row 7, the top one, for what goes on the roof.
        const int roof = dice.Between(2, 6);
        const int weight = dice.Between(2, 5);
        sketch.Fill(left, 0, left + width - 1, roof, Kind::Plain, weight);
        if (width == 3) {
            // Windows on odd rows below the roof: a roof at 6 has them at 1, 3 and 5.
            for (int y = 1; y < roof; y += 2) sketch.Put(left + 1, y, Kind::Empty);
            if (dice.OneIn(2)) sketch.Stamp(left, roof + 1, {"d2b"});
        } else {
            sketch.Stamp(left, roof + 1, {width == 2 ? "db" : "^"}, weight);
        }
        left += width + 1;
    }
    sketch.Put(dice.Between(0, kRight), sketch.Top(), Kind::Round, 3);
    return sketch;
}

/// Two or three planets of different sizes among the stars.
Sketch Planets(Dice& dice) {
    // Ordered from largest to smallest, which the placing loop relies on.
    const std::vector<std::vector<std::string_view>> planets = {
        {".d33b.", "d3443b", "345543", "345543", "q3443p", ".q33p."},
        {"d222b", "24442", "24*42", "24442", "q222p"},
        {"..d4b..", ".d444b.", "2222222", ".q444p.", "..q4p.."},
        {"d33b", "3553", "3553", "q33p"},
        {"d44p", "44..", "44..", "q44b"},
        {"d2b", "252", "q2p"},
        {"db", "qp"},
        {"^"},
    };
    Sketch sketch(8);
    const auto isClear = [&](int left, int bottom, int width, int height) {
        bool clear = true;
        // Looks one cell beyond the planet on every side, so that no two touch. Cells outside the
        // sketch read as empty, so a planet may lie against the edge.
        for (int y = bottom - 1; y <= bottom + height; ++y) {
            for (int x = left - 1; x <= left + width; ++x) clear = clear && sketch.IsEmpty(x, y);
        }
        return clear;
    };
    const int last = static_cast<int>(planets.size()) - 1;
    for (int attempt = 0, size = dice.Between(0, 3); attempt < 80 && size <= last; ++attempt) {
        const int width = static_cast<int>(planets[size][0].size());
        const int height = static_cast<int>(planets[size].size());
        const int x = dice.Between(0, kRight + 1 - width);
        const int y = dice.Between(0, sketch.Height() - height);
        const bool placed = isClear(x, y, width, height);
        if (placed) sketch.Stamp(x, y, planets[size], 3);
        // Moves to a smaller size after each success, and on every tenth attempt even without one.
        // Even from size 0 the last size is reached by attempt 69, and the attempts left over
        // scatter single stars.
        if ((placed || attempt % 10 == 9) && size < last) ++size;
    }
    return sketch;
}

/// Decks on piers, the upper one on shorter spans.
Sketch Viaduct(Dice& dice) {
    Sketch sketch(8);
    int foot = 0;
    for (const int span : {dice.Between(3, 6), dice.Between(2, 4)}) {
        const int deck = std::min(sketch.Top(), foot + dice.Between(2, 4));
        // Puts a pier in the middle column or leaves an opening there: with a span of 4, the piers
        // stand at columns 5 and 1, or at 3 alone, before mirroring.
        const int pier = dice.Pick({0, span / 2});
        const int margin = foot == 0 ? 0 : dice.Between(0, 2);
        sketch.Fill(margin, deck, kMiddle, deck, Kind::Plain, foot == 0 ? 4 : 5);
        for (int x = kMiddle - pier; x >= margin; x -= span) {
            sketch.Fill(x, foot, x, deck - 1, Kind::Plain, foot == 0 ? 2 : 3);
            // Brackets fill the angles between pier and deck. A span of 2 has only one cell
            // between piers, too little for a pair.
            if (span > 2 && x > margin) sketch.Put(x - 1, deck - 1, Kind::TopRight, 3);
            if (span > 2 && x + 1 < kMiddle) sketch.Put(x + 1, deck - 1, Kind::TopLeft, 3);
        }
        // The second deck's piers stand on the first deck.
        foot = deck + 1;
    }
    sketch.MirrorLeftHalf();
    return sketch;
}

constexpr Family kFamilies[] = {
    {"A crest.", Crest},       {"A mandala.", Mandala},
    {"Peaks.", Mountains},     {"A skyline, with lanes between the houses.", Skyline, 14},
    {"Planets.", Planets, 14}, {"A viaduct.", Viaduct, 14},
};

}  // namespace

std::span<const Family> FigureFamilies() {
    return kFamilies;
}

}  // namespace orvalin::stagegen
