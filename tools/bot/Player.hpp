#pragma once

#include "content/maps/Dice.hpp"

namespace orvalin::bot {

enum class Player {
    /// Weighs up a handful of shots and takes the best, with a hand that is not quite steady.
    Careful,
    /// Shoots anywhere.
    Random,
};

/// The player's next shot on the ready board, in degrees from vertical.
float Aim(Player player, content::Dice& dice);

}  // namespace orvalin::bot
