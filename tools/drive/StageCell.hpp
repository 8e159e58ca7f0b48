#pragma once

#include <optional>

#include "engine/core/Math.hpp"

namespace orvalin::drive {

/// Where the menu's button of the stage, counted from 1, is on the screen, while the list shows it and it can be
/// tapped; nothing otherwise.
std::optional<Vec2> StageCellCenter(int stage);

}  // namespace orvalin::drive
