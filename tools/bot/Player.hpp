#pragma once

#include "content/maps/Dice.hpp"
#include "engine/core/Math.hpp"

namespace orvalin::bot {

enum class Player {
    /// Weighs up a handful of shots and takes the best, with a hand that is not quite steady.
    Careful,
    /// Shoots anywhere.
    Random,
};

/// The direction of the player's next volley on the ready board.
Vec2 Aim(Player player, content::Dice& dice);

}  // namespace orvalin::bot
