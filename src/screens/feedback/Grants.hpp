#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"

/// Each grant changes the save at once, and then shows itself as icons that fly to the gold counter: from a world
/// point, or else from the control that was pressed last.
namespace orvalin::screens {

void GrantGold(int quantity, std::optional<Vec2> from = {});
void GrantItem(std::string_view itemID, int quantity, std::optional<Vec2> from = {});

/// Only the flight, for gold that is in the save already.
void FlyGold(int quantity, std::optional<Vec2> from = {});

/// What one video pays.
int VideoGoldQuantity();

}  // namespace orvalin::screens
