/*
 * Three ready-made particle effects, each a new object at the given place with a particle system
 * on it. Confetti and the spark burst throw out all their particles at once, while twinkles loop
 * at a steady rate. All run on unscaled time, so slowing or stopping the game's clock does not
 * hold them up.
 */
#include "screens/kit/Particles.hpp"

#include "engine/scene/Resources.hpp"
#include "screens/kit/Palette.hpp"

namespace orvalin::screens::kit {

ParticleSystem& AddConfetti(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = AddNode(parent, std::move(name), place);
    // Paper leaves in a wide upward fan, 15 to 165 degrees, before gravity and drag take over. The
    // area is the object's size at this moment.
    return object.Add<ParticleSystem>(ParticleSettings{
        .Picture = SpriteNamed("fx/confetti"),
        .Burst = 44,
        .Area = object.Size(),
        .Direction = {15, 165},
        .Speed = {260, 980},
        .Lifetime = {1.7f, 2.6f},
        .Gravity = {0, -520},
        .Drag = 2.6f,
        .Size = {13, 20},
        .Rotation = {0, 360},
        .Spin = {-420, 420},
        .Colors = {kTeal, kBlue, kViolet, kPink, kOrange, kGold},
        .IsUnscaled = true,
    });
}

ParticleSystem& AddSparkBurst(SceneObject& parent, std::string name, const Place& place, Color color, float reach) {
    // Where drag slows a spark in proportion to its speed, it travels about speed / drag. A reach
    // of 100 gives speeds of 300 to 600 and so distances of about 50 to 100. Using the same
    // constant for both keeps the reach right if the drag is changed.
    constexpr float kDrag = 6;
    return AddNode(parent, std::move(name), place)
        .Add<ParticleSystem>(ParticleSettings{
            .Picture = SpriteNamed("fx/spark"),
            .Burst = 14,
            .Speed = {reach * kDrag * 0.5f, reach * kDrag},
            .Lifetime = {0.4f, 0.65f},
            .Drag = kDrag,
            .Size = {reach * 0.22f, reach * 0.42f},
            .EndScale = {0.2f, 0.2f},
            .ScaleCurve = Ease::InQuad,
            .Spin = {-180, 180},
            .Colors = {color, color, kWhite},
            .IsUnscaled = true,
        });
}

ParticleSystem& AddTwinkles(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& object = AddNode(parent, std::move(name), place);
    // At 6 a second, each living about 0.9 seconds, some five sparkles show at a time. SparkTrail
    // starts from these settings and overrides some, so the speed, size and colours set here reach
    // it too.
    return object.Add<ParticleSystem>(ParticleSettings{
        .Picture = SpriteNamed("fx/spark"),
        .Duration = 1,
        .Rate = 6,
        .Loops = true,
        .Area = object.Size(),
        .Direction = {80, 100},
        .Speed = {4, 18},
        .Lifetime = {0.7f, 1.1f},
        .Size = {14, 28},
        .Colors = {color, kWhite},
        .FadeIn = 0.4f,
        .FadeOut = 0.5f,
        .IsUnscaled = true,
    });
}

}  // namespace orvalin::screens::kit
