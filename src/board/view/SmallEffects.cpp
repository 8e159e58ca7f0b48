/*
 * Holds the blueprints of the board's smaller effects. The particle effects put one emitter on the
 * root and more on children, and the bursts also get a component that ends them by themselves. The
 * fly trail goes without it, since a brick hands it back. The two lightning blueprints pair an
 * effect component with the line it draws on, and differ in picture, width and the shape of their
 * arcs.
 */
#include "board/effects/LightningLineEffect.hpp"
#include "board/effects/LightningPolyEffect.hpp"
#include "board/view/Effects.hpp"
#include "board/view/Emitters.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "engine/scene/Resources.hpp"
#include "framework/components/AutoParticleDestroyer.hpp"

namespace orvalin::board::view {

void BuildBreakEffect(SceneObject& root) {
    constexpr Color kShade{0.75f, 0.75f, 0.75f};
    AddParticles(root, kTeal,
                 {.Picture = SpriteNamed("fx/shard"),
                  .Burst = 9,
                  .Radius{0.08f, 0.24f},
                  .Speed{1, 3},
                  .Lifetime{0.45f, 0.7f},
                  .Gravity{0, -9},
                  .Drag = 1.2f,
                  .Size{0.12f, 0.23f},
                  .EndScale{0.3f, 0.3f},
                  .ScaleCurve = Ease::InQuad,
                  .Rotation{0, 360},
                  .Spin{-420, 420},
                  .Colors = {kWhite, kWhite, kShade}});
    SceneObject& sparks = root.AddChild("Sparks");
    AddParticles(sparks, kTeal, Sparks(5, 5));
    AddParticles(sparks.AddChild("Flash"), kWhite.WithAlpha(0.75f), Flash(1.1f, 0.16f));
    // AddParticles has put these emitters on the effect order, above the balls. This moves them
    // below the balls, and it has to come after the last emitter is added, as it reaches only
    // those that exist by then.
    root.ForEach<ParticleSystem>([](ParticleSystem& part) { part.Sort = kDebrisSort; });
    root.Add<framework::AutoParticleDestroyer>();
}

// The balls come as a burst of 10 and then 100 a second for 0.4 seconds, about 50 in all. The last
// of them ends some 1.75 seconds after the start, well after the flash.
void BuildFirstChanceEffect(SceneObject& root) {
    AddParticles(root, kGo, Flash(5, 0.7f));
    // Thrown up from the middle of the board, they land on the ball line as they end.
    AddParticles(root.AddChild("Balls"), kWhite,
                 {.Picture = SpriteNamed("balls/bal001"),
                  .Duration = 0.4f,
                  .Burst = 10,
                  .Rate = 100,
                  .Direction{66, 114},
                  .Speed{4, 7.5f},
                  .Lifetime{1.35f},
                  .Gravity{0, -15},
                  .Size{0.26f},
                  .Spin{-360, 360},
                  .FadeOut = 0.1f});
    AddParticles(root.AddChild("Wave"), kGo, Shockwave(4, 0.6f));
    AddParticles(root.AddChild("Glints"), kGold, Glints(18, 8));
    root.Add<framework::AutoParticleDestroyer>();
}

void BuildCollectShowEffect(SceneObject& root) {
    AddParticles(root, kWhite, Shockwave(1, 0.35f));
    AddParticles(root.AddChild("Glints"), kGold, Glints(6, 2));
    root.Add<framework::AutoParticleDestroyer>();
}

void BuildFlyTrail(SceneObject& root) {
    // A brick finds its trail by this name, to hand it back.
    root.Name = "FlyTrail";
    // Starts from the common trail and replaces its picture, radius and colours before the emitter
    // is made, because AddParticles takes a copy and later changes to `trail` would not reach it.
    ParticleSettings trail = Trail(70, 0.24f, 0.4f);
    trail.Picture = SpriteNamed("fx/spark");
    trail.Radius = {0, 0.1f};
    trail.Colors = {kWhite, kGold};
    // Lifts the trail from the game layer to the UI layer, or the HUD would cover it on its way.
    AddParticles(root, kWhite, trail).Sort = kFlyTrailSort;
}

void BuildLightningLine(SceneObject& root) {
    auto& effect = root.Add<LightningLineEffect>();
    // The effect is added first and gets its line here, on the same object.
    effect.TheLineRenderer = AddLine(root, "fx/arc", 0.22f, kEffectSort);
    // Almost three times the arc length of the outline below, which gives longer and coarser jags.
    effect.arcLength = 0.45f;
    effect.arcVariation = 0.4f;
    effect.inaccuracy = 0.7f;
}

void BuildLightningOutline(SceneObject& root) {
    auto& effect = root.Add<LightningPolyEffect>();
    effect.TheLineRenderer = AddLine(root, "fx/arc_mana", 0.16f, kEffectSort);
    // Its steps must be well below the distance of 0.4 at which a walk toward a corner ends.
    effect.arcLength = 0.16f;
    effect.arcVariation = 0.5f;
    // Slightly less than for the single line, so the arcs keep closer to the outline they follow.
    effect.inaccuracy = 0.6f;
}

}  // namespace orvalin::board::view
