#pragma once

#include "engine/anim/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"

/// The templates of everything that the board takes from a pool.
namespace orvalin::board::view {

/// The cells that a laser or a bomb reaches.
enum class Reach { Vertical, Horizontal, Round, Plus, X };

Template LaserEffect(Reach reach);
Template BombEffect(Reach reach);

/// The board tints the systems of the root and of its children; the flash lies deeper, and stays white.
void BuildBreakEffect(SceneObject& root);
/// It stands on the lowest cell of the struck column.
void BuildThunderboltEffect(SceneObject& root);
/// Its first child showers balls, and takes the picture of the selected one.
void BuildFirstChanceEffect(SceneObject& root);
void BuildCollectShowEffect(SceneObject& root);
void BuildFlyTrail(SceneObject& root);
void BuildLightningLine(SceneObject& root);
void BuildLightningOutline(SceneObject& root);

void BuildScoreText(SceneObject& root);
void BuildExtraBallText(SceneObject& root);

void BuildBall(SceneObject& root);
void BuildIronBar(SceneObject& root);

}  // namespace orvalin::board::view
