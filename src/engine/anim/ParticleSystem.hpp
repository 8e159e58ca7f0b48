#pragma once

#include "engine/anim/Ease.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// Each particle draws its own value between the two.
struct Range {
    float Min = 0;
    float Max = Min;
};

/// What a particle system emits. Lengths are in its object's units: world units on the board, pixels on a canvas.
struct ParticleSettings {
    const Sprite* Picture = nullptr;

    /// It emits for `Duration` seconds after `StartDelay`: `Burst` particles at once, and `Rate` a second.
    float StartDelay = 0;
    float Duration = 0;
    int Burst = 0;
    float Rate = 0;
    bool Loops = false;
    bool PlaysWhenEnabled = true;

    /// Particles start within a box of this size around the object, then `Radius` along their direction.
    Vec2 Area{0, 0};
    Range Radius;
    /// Degrees counter-clockwise from the right.
    Range Direction{0, 360};
    Range Speed;
    Range Lifetime{1};
    Vec2 Gravity{0, 0};
    /// How fast the speed decays, a second.
    float Drag = 0;

    /// A particle's width; its height is `Aspect` times that.
    Range Size{1};
    float Aspect = 1;
    /// Its size is multiplied by a scale that runs from the one to the other over its life.
    Vec2 StartScale{1, 1};
    Vec2 EndScale{1, 1};
    Ease ScaleCurve = Ease::Linear;
    Range Rotation;
    Range Spin;
    /// Turns its picture's x axis along its velocity.
    bool AlignsToVelocity = false;

    /// Each particle takes one of these at random, multiplied by the system's tint; none means white.
    std::vector<Color> Colors;
    /// The parts of its life over which it fades in and out.
    float FadeIn = 0;
    float FadeOut = 0.3f;

    /// Particles stay where they were emitted when the object moves on, as for a trail.
    bool StaysInWorld = false;
    bool IsUnscaled = false;
};

/// Emits, moves and draws particles; its tint is their start colour. It has a random source of its own, so effects
/// never change the game. Switching its object off clears it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings Settings;
    /// While false no particle is born, though the system plays on.
    bool IsEmitting = true;

    /// Starts it and the systems below it from the beginning.
    void Play();
    /// Ends the emission here and below; the particles live out their lives.
    void Stop();

    /// Whether it, or a system below it, is playing or has particles left.
    bool IsAlive() const;

    /// Its own, not those of the systems below it.
    std::size_t ParticleCount() const { return _particles.size(); }

    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        Color Tint;
        /// The part of its lifetime that has passed.
        float Life = 0;
    };

    void Enabled() override;
    void Disabled() override;
    void Animate(float delta) override;

    bool IsBusy() const { return _isPlaying || !_particles.empty(); }
    void Rewind();
    void Move(float delta);
    void Emit(float delta);
    void AddParticle(Vec2 worldOffset);

    /// Oldest first. It keeps its capacity, so a pooled effect allocates only on its first outings.
    std::vector<Particle> _particles;
    std::optional<Vec2> _lastPosition;
    /// Within the present round of emission; negative during the start delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _isPlaying = false;
    bool _isBurstDue = false;
};

}  // namespace orvalin
