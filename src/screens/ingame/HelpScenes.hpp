#pragma once

#include "engine/scene/SceneObject.hpp"

/// The pictures of the help pages. Each fills `frame` with two little boards: one before, and one after.
namespace orvalin::screens {

inline constexpr Vec2 kHelpSceneSize{580, 256};

void AddItemScene(SceneObject& frame, int itemIndex);
/// A mana brick breaks, and its drops fill the gauge.
void AddManaScene(SceneObject& frame);
/// The full gauge is tapped, and a ball strikes all around the brick that it hits.
void AddImpactScene(SceneObject& frame);

}  // namespace orvalin::screens
