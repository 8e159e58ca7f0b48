#pragma once

#include <cstdint>
#include <string>

#include "bot/Player.hpp"
#include "bot/Stage.hpp"

namespace orvalin::bot {

/// Who plays, and with what. The same setup always plays the same games.
struct Setup {
    /// The folder of the packaged resources.
    std::string Resources;
    Player ThePlayer = Player::Careful;
    std::uint32_t Seed = 1;
};

struct GameResult {
    bool Won = false;
    int Score = 0;
    /// The volleys that were fired.
    int Turns = 0;
    /// In the player's seconds, with the speed-up.
    double LongestVolley = 0;
    /// Coins gathered, the gold that a new player's first clear pays besides the stars.
    int Coins = 0;
};

/// A stage that stands on anchors never ends by itself; after this many turns the bot gives it up as lost.
inline constexpr int kMostStageTurns = 30;
inline constexpr int kMostEndlessTurns = 1000;

// Each plays one game on the real board, in a runtime of its own on this thread, by aiming alone. `play` tells one game
// from another. They throw when the board logs an error or a turn does not end.

GameResult PlayStage(const Stage& stage, const Setup& setup, int play);
GameResult PlayEndless(const Setup& setup, int play);

}  // namespace orvalin::bot
