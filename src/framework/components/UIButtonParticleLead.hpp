#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/Tween.hpp"

namespace orvalin::framework {

/// Leads a particle emitter clockwise around a button, along the rectangle that the button had when this was created.
class UIButtonParticleLead final : public Component {
public:
    /// The first one moves.
    std::vector<Handle<ParticleSystem>> TargetParticles;
    Handle<SceneObject> TargetRTTrans;
    /// In world units a second.
    float Velocity = 1;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update(float delta) override;

    void SetEmitting(bool isEmitting) const;
    void PlaceEmitter() const;
    /// Edge 0 is the top one; each starts at the corner of its number.
    Vec2 Corner(int edge) const;
    float EdgeLength() const;

    Handle<Tween> _delayedStart;
    Rect _calcRect;
    int _rectState = 0;
    float _totalDist = 0;
};

}  // namespace orvalin::framework
