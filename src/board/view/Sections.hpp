#pragma once

#include "board/BoardScene.hpp"
#include "engine/core/Rect.hpp"
#include "engine/scene/SceneObject.hpp"

/// The sections of the board's scene. Each builds its objects below `parent` and enters them in `scene`.
namespace orvalin::board::view {

/// Between the walls, from the ball line to the top.
inline constexpr Rect kField{{-3.52f, -4.22f}, {3.52f, 4.1f}};
inline constexpr Vec2 kFirstCell{-3.2f, -3.9f};
/// The smallest ball rests here, just clear of the ball line.
inline constexpr Vec2 kBallStart{0, -4.12f};

/// The background, the bounds and the warning.
void BuildField(SceneObject& parent, BoardScene& scene);
/// The first ball with its count, the guide lines and the touch area.
void BuildLauncher(SceneObject& parent, BoardScene& scene);
void BuildCoinCounter(SceneObject& parent, BoardScene& scene);
void BuildFirstStageHint(SceneObject& parent, BoardScene& scene);
void BuildPools(SceneObject& parent, BoardScene& scene);

}  // namespace orvalin::board::view
