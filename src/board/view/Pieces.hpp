#pragma once

#include <string>
#include <string_view>

#include "engine/anim/ParticleSystem.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"

/// What the board's templates and its scene are put together from. Each adds a component to the object that is given.
namespace orvalin::board::view {

SpriteRenderer& AddSprite(SceneObject& object, std::string_view sprite, Sorting sort, Color tint = kWhite);

/// A shadowed text that shrinks to stay within `room`.
Label& AddLabel(SceneObject& object, float fontSize, Vec2 room, Sorting sort);

LineRenderer& AddLine(SceneObject& object, std::string_view sprite, float width, Sorting sort);

ParticleSystem& AddParticles(SceneObject& object, Color tint, ParticleSettings settings);

}  // namespace orvalin::board::view
