#pragma once

#include <vector>

#include "engine/scene/ObjectPool.hpp"

/// The board's decorations. Each comes from a pool and goes back by itself; without its pool it is left out.
namespace orvalin::board {

/// Plays a particle effect, and returns its object if there is one.
SceneObject* PlayEffect(const Handle<ObjectPool>& pool, Vec2 position);
/// The same for an effect that spans rows, and so is squeezed along with them.
void PlaySqueezedEffect(const Handle<ObjectPool>& pool, Vec2 position);

void ShowScoreText(int score, Vec2 position);
void ShowExtraBallText(int ballCount, Vec2 position);

void ShowLightningLine(Vec2 from, Vec2 to);
void ShowLightningOutline(std::vector<Vec2> corners);

}  // namespace orvalin::board
