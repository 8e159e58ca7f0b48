/*
 * Plays a stage repeatedly and boils the games down to single figures and lines of JSON. Figures
 * is the base of the medians and the best score: it selects the games that count and sorts one
 * field of them. A trial must hold at least one game before these or the descriptions are asked
 * for.
 */
#include "bot/Trial.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace orvalin::bot {
namespace {

// Compared with all games of the trial, including those played before PlayForThreeStars was
// called.
constexpr int kPatience = 200;

/// One figure of the games that were won, or of all if none was, in ascending order.
std::vector<int> Figures(const Trial& trial, int GameResult::*figure) {
    const bool anyWon = trial.Wins() > 0;
    std::vector<int> figures;
    for (const GameResult& game : trial.Games) {
        // Without a win anyWon is false, so the lost games match, which are then all of them.
        if (game.Won == anyWon) figures.push_back(game.*figure);
    }
    std::ranges::sort(figures);
    return figures;
}

}  // namespace

std::vector<int> Trial::WinningScores() const {
    return Wins() > 0 ? Figures(*this, &GameResult::Score) : std::vector<int>();
}

int Trial::WinsWithAtLeast(int score) const {
    return static_cast<int>(
        std::ranges::count_if(Games, [&](const GameResult& game) { return game.Won && game.Score >= score; }));
}

int Trial::BestScore() const {
    return Figures(*this, &GameResult::Score).back();
}

int Trial::MedianTurns() const {
    const std::vector<int> turns = Figures(*this, &GameResult::Turns);
    // For an even count this is the upper of the two middle values: of 4, 6, 7 and 9 it takes 7.
    return turns[turns.size() / 2];
}

int Trial::MedianCoins() const {
    const std::vector<int> coins = Figures(*this, &GameResult::Coins);
    return Wins() > 0 ? coins[coins.size() / 2] : 0;
}

double Trial::LongestVolley() const {
    return std::ranges::max(Games, {}, &GameResult::LongestVolley).LongestVolley;
}

Trial RunTrial(const Stage& stage, const Setup& setup, int plays) {
    // The number of games so far serves as the play number, so no number is used twice and
    // PlayForThreeStars can carry on from where this stopped.
    Trial trial;
    while (trial.Plays() < plays) trial.Games.push_back(PlayStage(stage, setup, trial.Plays()));
    return trial;
}

bool PlayForThreeStars(Trial& trial, const Stage& stage, const Setup& setup) {
    while (trial.WinsWithAtLeast(stage.Row.Star3Score) == 0) {
        if (trial.Plays() >= kPatience) return false;
        trial.Games.push_back(PlayStage(stage, setup, trial.Plays()));
    }
    return true;
}

std::string DescribeStage(const Stage& stage, const Trial& trial) {
    return nlohmann::ordered_json{
        {"stage", stage.Number()},       {"plays", trial.Plays()},
        {"wins", trial.Wins()},          {"best", trial.BestScore()},
        {"star2", stage.Row.Star2Score}, {"star3", stage.Row.Star3Score},
        {"turns", trial.MedianTurns()},  {"threeStarWins", trial.WinsWithAtLeast(stage.Row.Star3Score)},
        {"coins", trial.MedianCoins()},  {"longestVolley", std::lround(trial.LongestVolley())}}
        .dump();
}

std::string DescribeEndless(const Trial& trial) {
    // Sorted in ascending order, so the front is the fewest turns and the back the most.
    const std::vector<int> turns = Figures(trial, &GameResult::Turns);
    return nlohmann::ordered_json{{"plays", trial.Plays()},       {"best", trial.BestScore()},
                                  {"turns", trial.MedianTurns()}, {"fewestTurns", turns.front()},
                                  {"mostTurns", turns.back()},    {"longestVolley", std::lround(trial.LongestVolley())}}
        .dump();
}

}  // namespace orvalin::bot
