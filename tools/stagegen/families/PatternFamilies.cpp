/*
 * Builds stages from repeated motifs: bands, chequered lattices, fitted stones, patches and
 * hanging columns. Most builders compute from a cell's position what belongs there, with a few
 * random parameters fixed beforehand. Chevrons and Slopes only supply a height for each column and
 * let Bands do the painting. PatternFamilies hands out the table that pairs the builders with
 * their descriptions.
 */
#include <algorithm>
#include <cmath>

#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

/// Parallel bands that follow `rise`, with smooth edges.
Sketch Bands(Dice& dice, const std::function<int(int x)>& rise, bool cropped) {
    const int thickness = dice.Between(2, 3);
    const int period = thickness + dice.Between(1, 2);
    const int count = cropped ? 9 : dice.Between(2, 5 - thickness + 1);
    // Cropped bands start well below the sketch, so that columns with a high rise still have bands
    // in their lower rows.
    const int shift = cropped ? 3 * period + dice.Between(0, period) : 0;
    Sketch sketch(cropped ? dice.Between(6, 8) : 12);
    sketch.Paint([&](int x, int y) {
        const int height = y - rise(x) + shift;
        const int band = height / period;
        // The test for height >= 0 is needed because C++ division rounds towards zero. With period
        // 3, height -1 gives band 0 and remainder -1, which would pass both other tests.
        return height >= 0 && band < count && height % period < thickness ? 2 + band % 4 : 0;
    });
    // Cropping leaves crumbs in the corners.
    sketch.ForEach([&](int x, int y) {
        // A crumb has no solid neighbour, so removing it cannot turn another cell into a crumb,
        // and the order of the visits does not matter.
        const bool joined = sketch.IsSolid(x - 1, y) || sketch.IsSolid(x + 1, y) || sketch.IsSolid(x, y - 1) ||
                            sketch.IsSolid(x, y + 1);
        if (!joined) sketch.Put(x, y, Kind::Empty);
    });
    RoundCorners(sketch);
    return sketch;
}

Sketch Chevrons(Dice& dice) {
    const int run = dice.Between(3, 6);
    const int phase = dice.OneIn(2) ? run : 0;
    // The rise is a zigzag that changes by one per column. With run 3 and phase 0 it goes 3, 2, 1,
    // 0, 1, 2 from the middle outward; a phase of `run` turns it over, with its low point in the
    // middle. Longer runs are cropped.
    return Bands(
        dice, [&](int x) { return std::abs((std::abs(x - kMiddle) + phase) % (2 * run) - run); }, run > 3);
}

Sketch Slopes(Dice& dice) {
    const int tread = dice.Between(1, 3);
    // Each step is `tread` columns wide and one row high. The rise only goes up to the right, so
    // the flip supplies the other direction.
    Sketch sketch = Bands(
        dice, [&](int x) { return x / tread; }, true);
    if (dice.OneIn(2)) sketch.FlipSideways();
    return sketch;
}

/// Diamonds or round bricks on the black squares of a chessboard, inside a frame.
Sketch Lattice(Dice& dice) {
    Sketch sketch(dice.Between(6, 8));
    const Kind inner = dice.Pick({Kind::Diamond, Kind::Round});
    const Kind outer = dice.Pick({Kind::Diamond, Kind::Round, Kind::Plain});
    const int focus = dice.Pick({0, sketch.Top() / 2, sketch.Top()});
    const int reach = dice.Between(5, 9);
    const bool framed = dice.OneIn(2);
    sketch.ForEach([&](int x, int y) {
        // Counted in steps along rows and columns, so even distances form the chequered pattern.
        // Weights fall from 5 at the focus through 4 and 3 to 2. The frame starts at reach + 2,
        // which leaves a clear ring around the pattern.
        const int distance = std::abs(x - kMiddle) + std::abs(y - focus);
        if (distance <= reach && distance % 2 == 0)
            sketch.Put(x, y, distance <= 2 ? inner : outer, std::max(2, 5 - distance / 2));
        if (framed && distance > reach + 1) sketch.Put(x, y, Kind::Plain, 3);
    });
    return sketch;
}

/// Big bricks fitted together on either side of a lane, around a keystone.
Sketch Masonry(Dice& dice) {
    Sketch sketch(dice.Between(6, 8));
    const auto weightOf = [](Kind stone) { return 2 + 2 * FootprintOf(stone).Width * FootprintOf(stone).Height; };
    // The keystone goes in first, while there is still room for it, and the other stones are
    // fitted around it. A 3 by 3 stone weighs 2 + 2 * 9 = 20.
    if (dice.OneIn(2))
        sketch.Fit(kMiddle - 1, dice.Between(2, sketch.Height() - 3), Kind::Big3x3, weightOf(Kind::Big3x3));
    const int margin = dice.Between(0, 1);
    sketch.ForEach([&](int x, int y) {
        if (x < margin || dice.OneIn(5)) return;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Kind stone = dice.Pick({Kind::Big2x1, Kind::Big1x2, Kind::Big2x2, Kind::Big2x2, Kind::Big2x3});
            const int width = FootprintOf(stone).Width;
            // Stones end before kMiddle, which keeps the lane open. The twin is placed by its left
            // edge: a stone on columns 1 and 2 is repeated on kRight - 2 and kRight - 1.
            if (x + width <= kMiddle && sketch.Fit(x, y, stone, weightOf(stone))) {
                sketch.Fit(kRight + 1 - x - width, y, stone, weightOf(stone));
            }
        }
    });
    return sketch;
}

/// Two patches of three by three, in two rows of three.
Sketch Quilt(Dice& dice) {
    const std::vector<std::vector<std::string_view>> patches = {
        {"d3b", "353", "q3p"}, {".4.", "444", ".4."}, {"333", "3.3", "333"}, {"b.d", ".5.", "p.q"},
        {"q3p", ".5.", "d3b"}, {"o.o", ".o.", "o.o"}, {".^.", "^5^", ".^."}, {"444", "3.3", "2.2"},
        {"222", "2*2", "222"}, {"b.d", "343", "p.q"}, {"d4b", "3.3", "p.q"}, {"444", "q3p", ".2."},
    };
    const int last = static_cast<int>(patches.size()) - 1;
    const int first = dice.Between(0, last);
    // Adding 1 to `last` and wrapping round can give any patch but the first. With 12 patches,
    // first 10 and a draw of 4 give 14 % 12 = 2.
    const int second = (first + dice.Between(1, last)) % (last + 1);
    Sketch sketch(7);
    for (int patch = 0; patch < 6; ++patch) {
        // Patches start at columns 0, 4 and 8 and rows 0 and 4, one cell apart. As a row holds
        // three, even and odd numbers alternate both across and upward.
        sketch.Stamp(patch % 3 * 4, patch / 3 * 4, patches[patch % 2 == 0 ? first : second], 3);
    }
    return sketch;
}

/// Columns that hang from a beam, their lengths following a curve, each with a drop at its tip.
Sketch Icicles(Dice& dice) {
    Sketch sketch(8);
    const int beam = dice.Between(0, 2);
    const int first = dice.Between(0, 1);
    const int spacing = dice.Pick({2, 2, 3});
    const double phase = dice.Real(0, 6);
    const double pace = dice.Real(0.4, 1.1);
    const Kind tip = dice.Pick({Kind::Round, Kind::Diamond, Kind::Shield});
    for (int x = first; x <= kRight; x += spacing) {
        // The tip lies between rows 0 and 4. The column above it is spacing - 1 wide, so one
        // column stays free beside it. At spacing 3, the pair of slopes replaces the single tip.
        const int end = 2 + static_cast<int>(std::lround(2 * std::sin(phase + pace * x)));
        sketch.Fill(x, end + 1, x + spacing - 2, sketch.Top(), Kind::Plain);
        sketch.Put(x, end, tip);
        if (spacing == 3) sketch.Stamp(x, end, {"qp"});
    }
    sketch.Fill(0, sketch.Height() - beam, kRight, sketch.Top(), Kind::Plain);
    Shade(sketch, dice);
    return sketch;
}

constexpr Family kFamilies[] = {
    {"Chevrons.", Chevrons, 12},
    {"Slopes, with lanes to shoot along.", Slopes, 9},
    {"A lattice that scatters the volley.", Lattice, 14},
    {"Masonry of big bricks.", Masonry},
    {"A quilt of two patches.", Quilt, 14},
    {"Icicles, with narrow gaps to rattle in.", Icicles},
};

}  // namespace

std::span<const Family> PatternFamilies() {
    return kFamilies;
}

}  // namespace orvalin::stagegen
