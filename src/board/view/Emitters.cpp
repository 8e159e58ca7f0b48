/*
 * Describes the particle strokes that effects are composed of. Each function only returns
 * settings, which a caller may still adjust before adding them to an object. Apart from the flames
 * and the trail, which also emit over time, a stroke releases its particles in a single burst.
 */
#include "board/view/Emitters.hpp"

#include "board/view/Palette.hpp"
#include "data/constant/Layout.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::board::view {

ParticleSettings Flash(float size, float seconds) {
    return {.Picture = SpriteNamed("ui/glow"),
            .Burst = 1,
            .Lifetime{seconds},
            .Size{size},
            .StartScale{0.6f, 0.6f},
            .ScaleCurve = Ease::OutCubic,
            .FadeOut = 0.8f};
}

ParticleSettings Shockwave(float size, float seconds) {
    return {.Picture = SpriteNamed("fx/ring"),
            .Burst = 1,
            .Lifetime{seconds},
            .Size{size},
            .StartScale{0.2f, 0.2f},
            .ScaleCurve = Ease::OutCubic,
            .FadeOut = 0.7f};
}

ParticleSettings Beam(float length, float width, float seconds) {
    return {.Picture = SpriteNamed("fx/beam"),
            .Burst = 1,
            .Lifetime{seconds},
            .Size{length},
            .Aspect = width / length,
            .EndScale{1, 0.15f},
            .ScaleCurve = Ease::InQuad,
            .FadeOut = 0.6f};
}

ParticleSettings Neighbourhood(float seconds) {
    // The picture is larger than the box drawn in it, 104 to 96. Enlarging by that ratio makes the
    // box itself, not the picture's edge, three cells wide.
    constexpr float kSpriteOverBox = 104.0f / 96;
    return {.Picture = SpriteNamed("fx/area"),
            .Burst = 1,
            .Lifetime{seconds},
            .Size{3 * Constant::GameGridSize * kSpriteOverBox},
            .StartScale{0.5f, 0.5f},
            .ScaleCurve = Ease::OutExpo,
            .FadeOut = 0.6f};
}

// `speed` is the upper limit: a speed of 9 gives sparks between 3.6 and 9, so they do not fly out
// as one ring.
ParticleSettings Sparks(int count, float speed) {
    return {.Picture = SpriteNamed("fx/streak"),
            .Burst = count,
            .Radius{0.1f, 0.2f},
            .Speed{speed * 0.4f, speed},
            .Lifetime{0.25f, 0.45f},
            .Drag = 5,
            .Size{0.2f, 0.36f},
            .Aspect = 0.2f,
            .EndScale{0.3f, 0.6f},
            .AlignsToVelocity = true,
            .FadeOut = 0.5f};
}

ParticleSettings Glints(int count, float speed) {
    return {.Picture = SpriteNamed("fx/spark"),
            .Burst = count,
            .Radius{0.1f, 0.2f},
            .Speed{speed * 0.5f, speed},
            .Lifetime{0.4f, 0.65f},
            .Drag = 4,
            .Size{0.18f, 0.32f},
            .EndScale{0.2f, 0.2f},
            .ScaleCurve = Ease::InQuad,
            .Spin{-120, 120}};
}

// Half the puffs appear at once and the rest over 0.12 seconds. For a count of 22, that is a burst
// of 11, then about 92 a second, which makes 11 more. Unlike the other strokes, this one brings
// its own colours.
ParticleSettings Flames(int count, Vec2 area) {
    return {.Picture = SpriteNamed("fx/smoke"),
            .Duration = 0.12f,
            .Burst = count / 2,
            .Rate = count / 2.0f / 0.12f,
            .Area = area,
            .Speed{0.2f, 0.9f},
            .Lifetime{0.3f, 0.5f},
            .Drag = 3,
            .Size{0.55f, 0.9f},
            .StartScale{0.35f, 0.35f},
            .ScaleCurve = Ease::OutCubic,
            .Rotation{0, 360},
            .Spin{-90, 90},
            .Colors = {kFire, kGold, Color::Hex(0xFF9F35), Color::Hex(0xF2542D)},
            .FadeOut = 0.75f};
}

// `rate` is per second, so the specks alive at once depend on `seconds` too: 70 a second, living
// 0.098 to 0.14 seconds, keep about 8 in view.
ParticleSettings Trail(float rate, float size, float seconds) {
    return {.Picture = SpriteNamed("fx/glow"),
            .Duration = 1,
            .Rate = rate,
            .Loops = true,
            .Speed{0, 0.4f},
            .Lifetime{seconds * 0.7f, seconds},
            .Size{size * 0.7f, size},
            .EndScale{0.2f, 0.2f},
            .FadeOut = 0.8f,
            .StaysInWorld = true};
}

}  // namespace orvalin::board::view
