#pragma once

#include "engine/anim/ParticleSystem.hpp"
#include "screens/kit/Place.hpp"

/// Effects for canvases. Each plays whenever its object is switched on.
namespace orvalin::screens::kit {

/// One burst of paper in the bricks' colours, thrown up and fluttering down.
ParticleSystem& AddConfetti(SceneObject& parent, std::string name, const Place& place);

/// One ring of sparks that flies about `reach` pixels.
ParticleSystem& AddSparkBurst(SceneObject& parent, std::string name, const Place& place, Color color, float reach);

/// Sparkles that keep appearing all over the place.
ParticleSystem& AddTwinkles(SceneObject& parent, std::string name, const Place& place, Color color);

}  // namespace orvalin::screens::kit
