#pragma once

#include <string_view>

#include "engine/scene/ObjectPool.hpp"

namespace orvalin::framework {

class ScoreTextInst;

/// Spawns an effect at a world position. The auto destroyer on its root hands it back to the pool when it is over.
SceneObject& SpawnEffect(ObjectPool& pool, Vec2 position, SceneObject& parent);
/// The same below the pool's parent.
SceneObject& SpawnEffect(ObjectPool& pool, Vec2 position);

/// Spawns a floating number, to be given its value with `Init`. It is over when its animator leaves the state, given
/// by its full path.
ScoreTextInst& SpawnScoreText(ObjectPool& pool, Vec2 position, std::string_view state, SceneObject& parent);
/// The same below the pool's parent.
ScoreTextInst& SpawnScoreText(ObjectPool& pool, Vec2 position, std::string_view state);

}  // namespace orvalin::framework
