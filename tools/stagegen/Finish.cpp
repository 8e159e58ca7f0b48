/*
 * Finishes figures in passes that can be used apart: corners are cut to triangles, weights are
 * laid on in bands, and items and special bricks are added. The last pass goes through
 * PlaceAtBest, which scores the cells with a function from its caller and writes the winner, along
 * with its mirror image if the figure is symmetric. The passes edit the caller's sketch in place
 * and draw their chances from the caller's dice, so the order of calls affects the result.
 */
#include "stagegen/Finish.hpp"

#include <algorithm>
#include <cstdlib>

namespace orvalin::stagegen {
namespace {

constexpr int kHeaviest = 5;

/// How many steps it is to the nearest cell that is not solid.
int DepthAt(const Sketch& sketch, int x, int y) {
    // Needs no upper limit, because cells outside the sketch are not solid and so the search
    // always ends. A brick in the bottom row gets 1 at once.
    for (int depth = 1;; ++depth) {
        for (int dx = -depth; dx <= depth; ++dx) {
            // Walks the diamond of cells whose steps across and up add up to depth: at depth 2, dx
            // = -1 checks one row above and one below.
            const int dy = depth - std::abs(dx);
            if (!sketch.IsSolid(x + dx, y + dy) || !sketch.IsSolid(x + dx, y - dy)) return depth;
        }
    }
}

// The straight, plus and X kinds reach their own cell too, but the default, a ring of the eight
// neighbours, leaves it out.
bool Reaches(Kind kind, int dx, int dy) {
    switch (kind) {
        case Kind::HorizontalLaser:
        case Kind::HorizontalBomb: return dy == 0;
        case Kind::VerticalLaser:
        case Kind::VerticalBomb: return dx == 0;
        case Kind::PlusLaser:
        case Kind::PlusBomb: return dx == 0 || dy == 0;
        case Kind::XLaser:
        case Kind::XBomb: return std::abs(dx) == std::abs(dy);
        default: return std::max(std::abs(dx), std::abs(dy)) == 1;
    }
}

int BricksInReach(const Sketch& sketch, Kind kind, int x, int y) {
    int count = 0;
    sketch.ForEach([&](int otherX, int otherY) {
        count += sketch.IsSolid(otherX, otherY) && Reaches(kind, otherX - x, otherY - y) ? 1 : 0;
    });
    return count;
}

/// Puts the kind at one of the spots that `worth` rates highest, if it rates any above 0.
void PlaceAtBest(Sketch& sketch, Dice& dice, Kind kind, const std::function<int(int x, int y)>& worth) {
    const bool symmetric = sketch.IsSymmetric();
    double best = 0;
    int bestX = 0;
    int bestY = 0;
    sketch.ForEach([&](int x, int y) {
        // Symmetry was judged by solid cells alone, so an item on one side may face an empty cell.
        // Such a pair is skipped, or the mirrored write would replace one of the two.
        if (symmetric && sketch.At(x, y).What != sketch.At(kRight - x, y).What) return;
        // The random factor lets near-equals win: a worth of 3 at 0.95 scores 2.85 and beats a
        // worth of 4 at 0.7, which scores 2.8. A worth of 0 or less can never win.
        const double value = worth(x, y) * dice.Real(0.7, 1);
        if (value > best) std::tie(best, bestX, bestY) = std::tuple(value, x, y);
    });
    if (best == 0) return;
    // Read before Put replaces the brick, so that the new kind inherits its weight.
    const int weight = sketch.At(bestX, bestY).HitPoints;
    sketch.Put(bestX, bestY, kind, weight);
    if (symmetric) sketch.PutPair(bestX, bestY, kind, weight);
}

// A laser goes into an empty cell and must reach at least three solid cells, since two give a
// worth of 0.
void AddLasers(Sketch& sketch, Dice& dice) {
    const Kind laser = PickLaser(dice);
    PlaceAtBest(sketch, dice, laser,
                [&](int x, int y) { return sketch.IsEmpty(x, y) ? BricksInReach(sketch, laser, x, y) - 2 : 0; });
}

// A bomb replaces a plain brick. In a row of five solid cells a horizontal bomb counts itself as
// well, for a worth of 5 - 3 = 2.
void AddBombs(Sketch& sketch, Dice& dice) {
    const Kind bomb = PickBomb(dice);
    PlaceAtBest(sketch, dice, bomb,
                [&](int x, int y) { return sketch.IsPlain(x, y) ? BricksInReach(sketch, bomb, x, y) - 3 : 0; });
}

/// Low down and in the open, so that there are turns left to enjoy it.
void AddPickup(Sketch& sketch, Dice& dice, Kind kind) {
    PlaceAtBest(sketch, dice, kind, [&](int x, int y) {
        return y < 4 && sketch.IsEmpty(x, y) && sketch.IsEmpty(x, y - 1) && x > 0 && x < kRight ? 1 : 0;
    });
}

void AddShields(Sketch& sketch, Dice& dice) {
    for (int pair = 0; pair < 2; ++pair) {
        // Only rows 2 to 4 qualify, and only bricks with nothing solid underneath. The second pass
        // can't pick the first shield again, as that is no longer plain.
        PlaceAtBest(sketch, dice, Kind::Shield, [&](int x, int y) {
            return y > 1 && y < 5 && sketch.IsPlain(x, y) && !sketch.IsSolid(x, y - 1) ? 1 : 0;
        });
    }
}

}  // namespace

void RoundCorners(Sketch& sketch) {
    const Sketch before = sketch;
    before.ForEach([&](int x, int y) {
        // A figure that touches a wall seems to go on behind it.
        const bool left = x == 0 || before.IsSolid(x - 1, y);
        const bool right = x == kRight || before.IsSolid(x + 1, y);
        const bool below = before.IsSolid(x, y - 1);
        // A corner has exactly one solid side across and exactly one up or down. A lone brick away
        // from the walls, or one inside a full row, has equal sides and stays square.
        if (!before.IsPlain(x, y) || left == right || below == before.IsSolid(x, y + 1)) return;
        const Kind corner =
            below ? (left ? Kind::BottomLeft : Kind::BottomRight) : (left ? Kind::TopLeft : Kind::TopRight);
        sketch.Put(x, y, corner, before.At(x, y).HitPoints);
    });
}

void Shade(Sketch& sketch, Dice& dice) {
    enum class Bands { Inward, Upward, FromMiddle };
    const Bands bands = dice.Pick({Bands::Inward, Bands::Upward, Bands::FromMiddle});
    sketch.ForEach([&](int x, int y) {
        // Upward, a sketch 8 high runs from 2 in row 0 to 2 + 28 / 8 = 5 in row 7. Inward, the rim
        // weighs 2, or 3 in the upper half. From the middle, the columns weigh 5, 4, 4, 3, 3, 2
        // toward the wall.
        int weight = 2 + y * (kHeaviest - 1) / sketch.Height();
        if (bands == Bands::Inward) weight = 1 + DepthAt(sketch, x, y) + 2 * y / sketch.Height();
        if (bands == Bands::FromMiddle) weight = kHeaviest - (std::abs(x - kMiddle) + 1) / 2;
        sketch.Put(x, y, sketch.At(x, y).What, std::min(weight, kHeaviest));
    });
}

void Garnish(Sketch& sketch, Dice& dice) {
    // Gives items a free row under the figure. MakeStage allows for this extra row when it hangs
    // the sketch.
    sketch.AddRowsBelow(1);
    // Of the ten outcomes, 1 to 5 add lasers and 5 to 7 add bombs, so 5 adds both; 8 and 9 add
    // nothing here.
    switch (dice.Between(0, 9)) {
        case 0: AddPickup(sketch, dice, Kind::Thunder); break;
        case 1: AddShields(sketch, dice); [[fallthrough]];
        case 2:
        case 3:
        case 4: AddLasers(sketch, dice); break;
        case 5: AddLasers(sketch, dice); [[fallthrough]];
        case 6:
        case 7: AddBombs(sketch, dice); break;
        default: break;
    }
    if (dice.OneIn(2)) AddPickup(sketch, dice, PickExtraBalls(dice));
}

Kind PickLaser(Dice& dice) {
    return dice.Pick({Kind::HorizontalLaser, Kind::HorizontalLaser, Kind::VerticalLaser, Kind::PlusLaser, Kind::XLaser,
                      Kind::RoundLaser});
}

Kind PickBomb(Dice& dice) {
    return dice.Pick(
        {Kind::RoundBomb, Kind::RoundBomb, Kind::HorizontalBomb, Kind::VerticalBomb, Kind::PlusBomb, Kind::XBomb});
}

Kind PickExtraBalls(Dice& dice) {
    return dice.Pick({Kind::OneBall, Kind::TwoBalls, Kind::ThreeBalls, Kind::FourBalls, Kind::FiveBalls});
}

Kind PickPrize(Dice& dice) {
    return dice.Pick({Kind::RoundLaser, Kind::PlusLaser, Kind::XLaser, Kind::Thunder, Kind::FiveBalls});
}

}  // namespace orvalin::stagegen
