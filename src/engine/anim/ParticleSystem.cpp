/*
 * Simulates and draws short-lived sprites. Rewind arms a round of emission, and each Animate moves
 * the existing particles before it emits new ones, so a newborn is first drawn where it was born.
 * Particles age from 0 to 1, which drives their scale and opacity in Draw and their removal in
 * Move. Those that stay in the world are converted to world units at birth, and Move and Draw must
 * treat them accordingly.
 */
#include "engine/anim/ParticleSystem.hpp"

#include "engine/render/DrawContext.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {
namespace {

/// The dice of all effects: a 32-bit xorshift generator.
class EffectRandom {
public:
    /// In [0, 1).
    float Unit() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The upper 24 bits fit a float exactly, so the largest result is just below 1 and never
        // rounds up to it.
        return static_cast<float>(_state >> 8) * 0x1p-24f;
    }

    float Within(Range range) { return Lerp(range.Min, range.Max, Unit()); }

private:
    // The seed must not be zero, since xorshift would then yield zero forever.
    std::uint32_t _state = 0x9E3779B9;
};

/// World units in one unit of the object.
float UnitOf(const Affine& toWorld) {
    // The root of the area scale averages uneven axes: lengths of 2 and 8 at right angles give 4.
    return std::sqrt(std::abs(Cross(toWorld.X, toWorld.Y)));
}

// The lower of the two ramps wins. With a FadeIn of 0.2 and a FadeOut of 0.3, the opacity is one
// half at a life of 0.1 and again at 0.85.
float Opacity(const ParticleSettings& settings, float life) {
    const float rising = settings.FadeIn > 0 ? life / settings.FadeIn : 1;
    const float falling = settings.FadeOut > 0 ? (1 - life) / settings.FadeOut : 1;
    return Clamp01(std::min(rising, falling));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}

void ParticleSystem::Play() {
    Object().ForEach<ParticleSystem>([](ParticleSystem& system) { system.Rewind(); });
}

void ParticleSystem::Stop() {
    Object().ForEach<ParticleSystem>([](ParticleSystem& system) { system._isPlaying = false; });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = IsBusy();
    if (!isAlive) Object().ForEach<ParticleSystem>([&](const ParticleSystem& system) { isAlive |= system.IsBusy(); });
    return isAlive;
}

void ParticleSystem::Enabled() {
    if (Settings.PlaysWhenEnabled) Rewind();
}

void ParticleSystem::Disabled() {
    _isPlaying = false;
    _particles.clear();
}

void ParticleSystem::Rewind() {
    if (!IsLive()) return;
    _isPlaying = true;
    _isBurstDue = true;
    _time = -Settings.StartDelay;
    _owed = 0;
    // Without this, an effect that is replayed elsewhere would spread its first particles along
    // the way from its old place.
    _lastPosition.reset();
}

void ParticleSystem::Animate(float delta) {
    if (!IsBusy()) return;
    if (Settings.IsUnscaled) delta = Time::UnscaledDelta();
    Move(delta);
    if (_isPlaying) Emit(delta);
}

void ParticleSystem::Move(float delta) {
    const Vec2 pull = Settings.Gravity * delta * (Settings.StaysInWorld ? UnitOf(Object().ToWorld()) : 1);
    // Exponential decay does not depend on the frame rate: two half steps damp as much as one
    // whole step.
    const float damping = std::exp(-Settings.Drag * delta);
    for (Particle& particle : _particles) {
        particle.Life += delta / particle.Lifetime;
        particle.Velocity = (particle.Velocity + pull) * damping;
        particle.Position += particle.Velocity * delta;
        particle.Rotation += particle.Spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Life >= 1; });
}

void ParticleSystem::Emit(float delta) {
    const float before = std::max(_time, 0.0f);
    _time += delta;
    if (_time < 0) return;

    // Only time after the delay and, unless it loops, within the duration earns particles. At a
    // rate of 40 and a duration of 1, a step from 0.75 to 1.25 earns 10.
    _owed += Settings.Rate * std::max((Settings.Loops ? _time : std::min(_time, Settings.Duration)) - before, 0.0f);
    const int streamed = static_cast<int>(_owed);
    // The fraction is kept for later frames; a rate of 30 at 60 frames a second gives one particle
    // every other frame.
    _owed -= static_cast<float>(streamed);
    const int burst = std::exchange(_isBurstDue, false) ? Settings.Burst : 0;

    const Vec2 position = Object().Position();
    const Vec2 travelled = position - std::exchange(_lastPosition, position).value_or(position);
    // The burst and the owed particles are used up even while this is false, so switching it on
    // again releases no backlog.
    if (IsEmitting) {
        for (int i = 0; i < burst; ++i) AddParticle({0, 0});
        // Spread over the way that the object came, so that a fast one leaves an even trail.
        for (int i = streamed; i-- > 0;) AddParticle(-travelled * static_cast<float>(i) / static_cast<float>(streamed));
    }

    // A loop carries its overshoot into the next round: with a duration of 1, a time of 1.25
    // becomes 0.25. With a duration of zero the burst is not armed again, as it would otherwise
    // repeat in every frame, and fmod is avoided.
    if (_time < Settings.Duration) return;
    _isPlaying = Settings.Loops;
    _isBurstDue = Settings.Duration > 0;
    _time = Settings.Duration > 0 ? std::fmod(_time, Settings.Duration) : 0;
}

void ParticleSystem::AddParticle(Vec2 worldOffset) {
    // Move divides by the lifetime, so it must stay above zero.
    constexpr float kShortestLife = 1e-3f;
    EffectRandom& random = Singleton<EffectRandom>();
    const Vec2 heading = Rotate({1, 0}, random.Within(Settings.Direction));
    // Centred on zero, so the box reaches half of Area to each side of the object.
    const Vec2 spot{random.Unit() - 0.5f, random.Unit() - 0.5f};

    Particle particle{.Position = spot * Settings.Area + heading * random.Within(Settings.Radius),
                      .Velocity = heading * random.Within(Settings.Speed),
                      .Size = random.Within(Settings.Size),
                      .Rotation = random.Within(Settings.Rotation),
                      .Spin = random.Within(Settings.Spin),
                      .Lifetime = std::max(random.Within(Settings.Lifetime), kShortestLife),
                      .Tint = Tint};
    if (const auto colorCount = static_cast<float>(Settings.Colors.size()); colorCount > 0) {
        // Unit stays below 1, which keeps the index below the number of colours.
        particle.Tint = Tint * Settings.Colors[static_cast<std::size_t>(random.Unit() * colorCount)];
    }
    if (Settings.StaysInWorld) {
        const Affine& toWorld = Object().ToWorld();
        particle.Position = toWorld.Point(particle.Position) + worldOffset;
        particle.Velocity = toWorld.Direction(particle.Velocity);
        particle.Size *= UnitOf(toWorld);
    }
    _particles.push_back(particle);
}

void ParticleSystem::Draw(DrawContext& context) {
    const auto space = Settings.StaysInWorld ? DrawContext::Space::World : DrawContext::Space::Object;
    for (const Particle& particle : _particles) {
        const Vec2 scale = Lerp(Settings.StartScale, Settings.EndScale, Eased(Settings.ScaleCurve, particle.Life));
        const Vec2 size = Vec2{1, Settings.Aspect} * particle.Size * scale;
        const float heading = Settings.AlignsToVelocity ? SignedAngle({1, 0}, particle.Velocity) : 0;
        const Color color = particle.Tint.WithAlpha(particle.Tint.a * Opacity(Settings, particle.Life));
        context.AddSprite(Settings.Picture, particle.Position, size, particle.Rotation + heading, color, space);
    }
}

}  // namespace orvalin
