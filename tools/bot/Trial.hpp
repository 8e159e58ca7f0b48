#pragma once

#include <string>
#include <vector>

#include "bot/Game.hpp"

namespace orvalin::bot {

/// The games of one player on one stage, or in endless mode.
struct Trial {
    std::vector<GameResult> Games;

    int Plays() const { return static_cast<int>(Games.size()); }
    /// In ascending order.
    std::vector<int> WinningScores() const;
    int WinsWithAtLeast(int score) const;
    int Wins() const { return WinsWithAtLeast(0); }
    /// Of the games that were won, or of all if none was.
    int BestScore() const;
    int MedianTurns() const;
    double LongestVolley() const;
    /// The median coins of the games that were won.
    int MedianCoins() const;
};

/// Plays the stage `plays` times.
Trial RunTrial(const Stage& stage, const Setup& setup, int plays);

/// Plays on until a game has earned three stars, and says whether one did before the bot lost patience.
bool PlayForThreeStars(Trial& trial, const Stage& stage, const Setup& setup);

/// One line of JSON each.
std::string DescribeStage(const Stage& stage, const Trial& trial);
std::string DescribeEndless(const Trial& trial);

}  // namespace orvalin::bot
