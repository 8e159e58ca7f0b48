/*
 * Paints what a laser, a bomb or a thunderbolt looks like, by hanging short particle systems below
 * a root object. For lasers and bombs the reach is first turned into rays, and each ray becomes a
 * rotated child with layered beams. The round reach has no rays and gets an outline of the
 * surrounding cells instead. The thunderbolt builds one upright column, offset from the struck
 * cell.
 */
#include "board/view/Effects.hpp"
#include "board/view/Emitters.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "board/view/RelitLaser.hpp"
#include "data/constant/Layout.hpp"
#include "engine/scene/Resources.hpp"
#include "framework/components/AutoParticleDestroyer.hpp"

namespace orvalin::board::view {
namespace {

constexpr float kBoardWidth = Constant::GameGridXCount * Constant::GameGridSize;
constexpr float kBoardHeight = Constant::GameGridScreenYCount * Constant::GameGridSize;

/// A line through the effect, long enough to cross the board from any cell.
struct Ray {
    float Degrees;
    float Length;
};

// `Reach::Round` yields no rays, so the callers' loops do nothing for it and a separate branch
// draws its area.
std::vector<Ray> RaysOf(Reach reach) {
    // The effect sits at the middle of its line, so only half the length points each way. Twice
    // the board's width therefore still reaches the far wall from a cell at the edge.
    constexpr Ray kAcross{0, 2 * kBoardWidth};
    constexpr Ray kUpright{90, 2 * kBoardHeight};
    // 1.42 is just above the square root of two. Tilted by 45 degrees, the line thus still spans
    // two board widths sideways, one on each side of the effect.
    constexpr float kDiagonal = 2 * kBoardWidth * 1.42f;
    switch (reach) {
        case Reach::Vertical: return {kUpright};
        case Reach::Horizontal: return {kAcross};
        case Reach::Plus: return {kAcross, kUpright};
        case Reach::X: return {{45, kDiagonal}, {-45, kDiagonal}};
        case Reach::Round: break;
    }
    return {};
}

}  // namespace

Template LaserEffect(Reach reach) {
    // `reach` is captured by value because the template runs after this function has returned.
    return [reach](SceneObject& root) {
        // Every ball of a volley fires it anew, so it is short and leaves the numbers readable.
        constexpr float kSeconds = 0.2f;
        AddParticles(root, kLaser, Flash(1.2f, kSeconds));
        for (const Ray ray : RaysOf(reach)) {
            SceneObject& line = root.AddChild("Beam").SetLocalRotation(ray.Degrees);
            AddParticles(line, kLaser.WithAlpha(0.7f), Beam(ray.Length, 0.42f, kSeconds));
            AddParticles(line.AddChild("Core"), kWhite, Beam(ray.Length, 0.14f, kSeconds));
        }
        if (reach == Reach::Round) {
            AddParticles(root.AddChild("Reach"), kLaser.WithAlpha(0.8f), Neighbourhood(kSeconds * 1.3f));
            AddParticles(root.AddChild("Wave"), kWhite.WithAlpha(0.7f), Shockwave(1.8f, kSeconds));
        }
        AddParticles(root.AddChild("Sparks"), kLaser, Sparks(4, 4));
        root.Add<framework::AutoParticleDestroyer>();
        root.Add<RelitLaser>(reach);
    };
}

Template BombEffect(Reach reach) {
    return [reach](SceneObject& root) {
        constexpr float kSeconds = 0.45f;
        constexpr float kFlamesPerUnit = 4;
        AddParticles(root, kFire, Flash(3, kSeconds));
        for (const Ray ray : RaysOf(reach)) {
            SceneObject& line = root.AddChild("Blast").SetLocalRotation(ray.Degrees);
            // The count grows with the ray, so that long and short blasts burn equally densely: 10
            // units get 40 puffs. The cast drops a fraction.
            const int flames = static_cast<int>(ray.Length * kFlamesPerUnit);
            AddParticles(line, kFire, Beam(ray.Length, 1.3f, kSeconds));
            AddParticles(line.AddChild("Flames"), kWhite.WithAlpha(0.8f), Flames(flames, {ray.Length, 0.15f}));
            // The core is gone after 0.315 of the 0.45 seconds, leaving the wider fire to fade
            // alone.
            AddParticles(line.AddChild("Core"), Color::Hex(0xFFF3C4), Beam(ray.Length, 0.5f, kSeconds * 0.7f));
        }
        if (reach == Reach::Round) {
            AddParticles(root.AddChild("Reach"), kFire, Neighbourhood(kSeconds));
            AddParticles(root.AddChild("Flames"), kWhite.WithAlpha(0.85f), Flames(22, {1.2f, 1.2f}));
        }
        AddParticles(root.AddChild("Wave"), kGold, Shockwave(2.4f, kSeconds));
        AddParticles(root.AddChild("Sparks"), kGold, Sparks(16, 9));
        AddParticles(root.AddChild("Core"), kWhite, Flash(1.9f, kSeconds * 0.6f));
        root.Add<framework::AutoParticleDestroyer>();
    };
}

void BuildThunderboltEffect(SceneObject& root) {
    constexpr float kSeconds = 0.6f;
    constexpr float kStrikeWidth = 2 * Constant::GameGridSize;
    constexpr int kStrikes = 3;
    AddParticles(root, kGold, Flash(3, kSeconds));

    // The root stands on the lowest cell, so the column's middle is half of all rows but one above
    // it. With 9 rows that is 4 cells up, the middle of the board.
    SceneObject& column = root.AddChild("Column").SetLocalPosition({0, (kBoardHeight - Constant::GameGridSize) / 2});
    // `Beam` lies along the x axis; the quarter turn stands it upright.
    AddParticles(column.AddChild("Light").SetLocalRotation(90), kGold.WithAlpha(0.45f),
                 Beam(kBoardHeight, 1.7f, kSeconds));
    // The same picture, mirrored each time, reads as a flicker.
    for (int i = 0; i < kStrikes; ++i) {
        // The strikes start at 0, 0.11 and 0.22 seconds. The first two last 0.13, overlapping the
        // next by 0.02 so that no dark gap shows, and the last lingers until 0.52, within
        // `kSeconds`. `Size` is the width here, and `Aspect` stretches it to the board's height.
        AddParticles(column.AddChild("Strike").SetLocalScale({i % 2 == 0 ? 1 : -1, 1}), kWhite,
                     {.Picture = SpriteNamed("fx/strike"),
                      .StartDelay = 0.11f * i,
                      .Burst = 1,
                      .Lifetime{i + 1 < kStrikes ? 0.13f : 0.3f},
                      .Size{kStrikeWidth},
                      .Aspect = kBoardHeight / kStrikeWidth,
                      .FadeOut = 0.5f});
    }
    ParticleSettings sparks = Sparks(44, 6);
    // Without width but with the full height, the area spreads the sparks along the bolt instead
    // of around one point.
    sparks.Area = {0, kBoardHeight};
    AddParticles(column.AddChild("Sparks"), kGold, sparks);
    AddParticles(root.AddChild("Wave"), kWhite, Shockwave(2.2f, kSeconds * 0.7f));
    root.Add<framework::AutoParticleDestroyer>();
}

}  // namespace orvalin::board::view
