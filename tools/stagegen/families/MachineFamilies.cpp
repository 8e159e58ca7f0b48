#include <algorithm>
#include <cmath>

#include "stagegen/Finish.hpp"
#include "stagegen/families/Families.hpp"

namespace orvalin::stagegen {
namespace {

/// Paints a box with cut corners, or an oval, or a diamond: the lower the power, the more is cut.
void PaintBlob(Sketch& sketch, double centreX, double centreY, double width, double height, double power, Kind kind,
               int weight) {
    sketch.ForEach([&](int x, int y) {
        const double distance =
            std::pow(std::abs(x - centreX) / width, power) + std::pow(std::abs(y - centreY) / height, power);
        if (distance <= 1) sketch.Put(x, y, kind, weight);
    });
}

/// A thick shell around a hollow that a warp leads into. The exit is the higher end, so that it outlasts the entry.
Sketch Vault(Dice& dice) {
    Sketch sketch(9);
    const int centre = dice.Between(3, 7);
    const double centreY = dice.Pick({4.5, 5.0});
    const double width = dice.Real(3.2, kMiddle + 0.9 - std::abs(centre - kMiddle));
    const double power = dice.Pick({1.3, 2.0, 2.0, 6.0});
    PaintBlob(sketch, centre, centreY, width, 3.7, power, Kind::Plain, 1);
    Shade(sketch, dice);
    const double shell = dice.Real(1.5, 2.4);
    PaintBlob(sketch, centre, centreY, width - shell, dice.Real(1.2, 2.1), power, Kind::Empty, 1);
    RoundCorners(sketch);
    for (const int side : {-2, 2}) sketch.Fit(centre + side, 5, Kind::Round, 5);
    sketch.Put(centre, 5, Kind::WarpExit);

    // The hood keeps falling balls out of the entry, from where they would go round and round.
    const int entry = centre < kMiddle ? kRight - 1 : 1;
    sketch.Stamp(entry - 1, 0, {"d2b", "2.2"});
    sketch.Put(entry, 0, Kind::WarpEntry);
    return sketch;
}

/// Bumpers under a roof, fans to keep the volley up, and steel flippers.
Sketch Pinball(Dice& dice) {
    Sketch sketch(9);
    const int shoulder = dice.Between(1, 3);
    const int roof = dice.Between(0, 1);
    sketch.Paint(
        [&](int x, int y) { return x + sketch.Top() - y <= shoulder + roof || y > sketch.Top() - roof ? 4 : 0; });
    RoundCorners(sketch);
    const Kind bumper = dice.Pick({Kind::Round, Kind::Round, Kind::Diamond});
    const int spacing = dice.Between(2, 3);
    for (int y = 3, stagger = dice.Between(0, 1); y < sketch.Top(); y += 2, stagger = 1 - stagger) {
        for (int x = kMiddle - stagger; x > 0; x -= spacing) sketch.Fit(x, y, bumper, 2 + y / 2);
    }
    const int rail = dice.Between(2, 4);
    sketch.Fill(0, rail, 0, sketch.Top() - shoulder, Kind::Plain, 3);
    sketch.Put(dice.Between(2, 4), 1, Kind::Fan);
    if (dice.OneIn(2)) sketch.Put(kMiddle, 0, Kind::Fan);
    if (dice.OneIn(2)) sketch.Put(1, 0, Kind::Steel);
    sketch.MirrorLeftHalf();
    return sketch;
}

/// Heavy rock, with a chain of bombs that winds up through it from a wick.
Sketch Fuse(Dice& dice) {
    Sketch sketch(8);
    const double power = dice.Pick({2.0, 6.0});
    PaintBlob(sketch, kMiddle, 4, dice.Real(2.5, 4.5), 3.5, power, Kind::Plain, 1);
    const int shoulder = dice.Between(3, 6);
    PaintBlob(sketch, 0.5, shoulder, 1.4, dice.Real(1.2, 3), power, Kind::Plain, 1);
    sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    Shade(sketch, dice);
    const bool forked = dice.OneIn(2);
    int x = dice.Between(3, kMiddle);
    int drift = dice.Pick({-1, 1});
    for (int y = 1, end = dice.Between(4, 6); y <= end; ++y) {
        sketch.Put(x, y, Kind::RoundBomb, 4);
        if (!sketch.IsPlain(x + 2 * drift, y + 1) || (forked && x + drift > kMiddle)) drift = -drift;
        x += drift;
    }
    if (forked) sketch.MirrorLeftHalf();
    return sketch;
}

/// Ledges that never drop, on which the stacks above them come to rest.
Sketch Ledges(Dice& dice) {
    Sketch sketch(8);
    for (int left = dice.Between(0, 1); left <= kMiddle;) {
        const int right = std::min(kMiddle, left + dice.Between(1, 2));
        const int ledge = dice.Between(0, 3);
        const int stack = ledge + dice.Between(2, 3);
        const Kind support = dice.Pick({Kind::Anchor, Kind::Anchor, Kind::AnchorShield, Kind::Steel, Kind::Empty});
        sketch.Fill(left, ledge, right, ledge, support, 5);
        const int top = stack + dice.Between(2, 3);
        sketch.Fill(left, stack, right, top, Kind::Plain, dice.Between(2, 4));
        left = right + 2;
    }
    // One column always drops, so that there is no waiting for ever.
    sketch.Fill(kMiddle, 0, kMiddle, 3, Kind::Empty);
    sketch.Fill(kMiddle, 5, kMiddle, sketch.Top(), Kind::Plain, 4);
    sketch.MirrorLeftHalf();
    RoundCorners(sketch);
    return sketch;
}

/// Companies of soldiers behind their shields. Neighbours stand a row apart, and so open in turn.
Sketch Phalanx(Dice& dice) {
    Sketch sketch(8);
    const int width = dice.Between(1, 3);
    const int gap = width == 1 ? 0 : dice.Between(0, 1);
    const int depth = dice.Between(2, 4);
    const int advance = dice.Pick({-1, 1});
    const bool staggered = dice.OneIn(3);
    int front = advance > 0 ? 0 : kMiddle / (width + gap);
    for (int right = kMiddle + width / 2, company = 0; right >= 0; right -= width + gap, ++company) {
        const int left = right - width + 1;
        sketch.Fill(left, front, right, front, Kind::Shield, 2);
        for (int rank = 1; rank <= depth; ++rank)
            sketch.Fill(left, front + rank, right, front + rank, Kind::Plain, 1 + rank);
        sketch.Put((left + right) / 2, front + depth + 1, Kind::Diamond, 3);
        front = std::max(0, front + (staggered && company % 2 == 1 ? -advance : advance));
    }
    sketch.MirrorLeftHalf();
    return sketch;
}

/// Beams and posts with a laser or a bomb at some of their joints.
Sketch Scaffold(Dice& dice) {
    Sketch sketch(dice.Between(7, 8));
    const int bay = dice.Between(2, 5);
    const int post = dice.Pick({0, bay / 2});
    const int storey = dice.Between(3, 4);
    const int firstBeam = dice.Between(0, 2);
    const int margin = dice.Between(0, 1);
    const Kind joint = dice.Pick({Kind::PlusLaser, Kind::PlusLaser, Kind::VerticalBomb, Kind::HorizontalLaser});
    sketch.ForEach([&](int x, int y) {
        const bool onPost = std::abs(x - kMiddle) % bay == post;
        const bool onBeam = y % storey == firstBeam;
        if (x < margin || !(onPost || onBeam)) return;
        sketch.Put(x, y, onPost && onBeam && dice.OneIn(2) ? joint : Kind::Plain, onPost ? 5 : 2 + y / storey);
    });
    sketch.MirrorLeftHalf();
    return sketch;
}

constexpr Family kFamilies[] = {
    {"A vault. The warp is the way in.", Vault, 12},
    {"Pinball.", Pinball, 8},
    {"A fuse through heavy rock.", Fuse, 8},
    {"Ledges that stay while the rest comes down.", Ledges},
    {"A phalanx, whose shields open in turn.", Phalanx},
    {"Scaffolding with weak joints.", Scaffold, 12},
};

}  // namespace

std::span<const Family> MachineFamilies() {
    return kFamilies;
}

}  // namespace orvalin::stagegen
