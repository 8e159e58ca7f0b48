#include "bot/Tuner.hpp"

#include <algorithm>
#include <cmath>

#include "bot/LimitSearch.hpp"
#include "bot/Pressure.hpp"
#include "content/maps/MapRecords.hpp"

namespace orvalin::bot {
namespace {

using content::Cell;
using content::Map;

constexpr int kSearchGames = 24;
/// The search plays other games than the proof, so that the proof is not flattered.
constexpr int kFirstSearchGame = 1000;
/// Anchors allow any number of turns, so in the search a win that drags on past the map's rows and these is a loss.
constexpr int kSpareTurns = 5;
constexpr int kNewcomerGames = 200;
constexpr int kNewcomerWins = 193;
/// A stage that proves harder than meant is eased by this factor and proved again.
constexpr double kEasing = 0.88;
constexpr int kMostEasings = 20;

/// Numbers stay short enough to read, and large enough to keep their proportions.
constexpr double kMostHitPointsPerCell = 199;
constexpr double kLeastTopHitPoints = 8;
constexpr int kBallStep = 5;
constexpr int kFewestBalls = 15;
constexpr int kMostBalls = 80;
constexpr int kScoreStep = 10;

Map Scaled(Map map, double factor) {
    for (content::MapRow& row : map.Rows) {
        for (Cell& cell : row.Cells) {
            if (IsObjective(cell.What))
                cell.HitPoints = std::max(1, static_cast<int>(std::lround(cell.HitPoints * factor)));
        }
    }
    return map;
}

double TopHitPointsPerCell(const Map& map) {
    double top = 0;
    map.ForEachCell([&](const Cell& cell, int, int) {
        const auto [width, height] = FootprintOf(cell.What);
        top = std::max(top, cell.HitPoints / std::sqrt(width * height));
    });
    return top;
}

class Tuner {
public:
    Tuner(int number, const data::BlockDataCollection& bricks, const Setup& setup)
        : _number(number), _bricks(bricks), _careful{setup.Resources, Player::Careful, setup.Seed} {}

    TunedStage Tune(Map drawn, int plays) const {
        double factor = _number < kFirstTestingStage ? 1 : FindFactor(drawn);
        for (int easing = 0; easing < kMostEasings; ++easing, factor *= kEasing) {
            Map map = Scaled(drawn, factor);
            if (_number < kFirstTestingStage && !IsWonByAnyAim(map)) continue;
            Trial proof = RunTrial(ToStage(map), _careful, plays);
            if (proof.Wins() < std::max(1.0, plays * LeastShareOfWins())) continue;
            map.Stars = ChooseStarScores(proof.WinningScores());
            return {map, ToStage(map), std::move(proof)};
        }
        throw std::runtime_error(drawn.File + ": the bot cannot win this stage, however weak its bricks");
    }

private:
    Stage ToStage(const Map& map) const { return {ToStageRow(map, _number - 1), ToMapData(map, _bricks)}; }

    /// Well below what the pressure should give, so that bad luck alone seldom eases a stage.
    double LeastShareOfWins() const { return std::min(0.9, 1.25 - PressureOf(_number)); }

    bool IsWonByAnyAim(const Map& map) const {
        const Setup random{_careful.Resources, Player::Random, _careful.Seed};
        return RunTrial(ToStage(map), random, kNewcomerGames).Wins() >= kNewcomerWins;
    }

    double FindLimit(const Map& map) const {
        LimitSearch search;
        for (int game = 0; game < kSearchGames; ++game) {
            const double factor = search.Estimate();
            const GameResult result = PlayStage(ToStage(Scaled(map, factor)), _careful, kFirstSearchGame + game);
            search.Record(factor, result.Won && result.Turns <= map.Height() + kSpareTurns);
        }
        return search.Estimate();
    }

    /// May change the map's ball count.
    double FindFactor(Map& map) const {
        const double factor = FindLimit(map) * PressureOf(_number);
        const double top = TopHitPointsPerCell(map) * factor;
        const double change = std::clamp(top, kLeastTopHitPoints, kMostHitPointsPerCell) / top;
        if (change == 1) return factor;

        // What a volley can break grows with its balls, but extra balls and items do not, so the limit is sought anew.
        const double steps = map.Balls.First * change / kBallStep;
        map.Balls.First =
            std::clamp(kBallStep * static_cast<int>(change < 1 ? steps : std::ceil(steps)), kFewestBalls, kMostBalls);
        return FindLimit(map) * PressureOf(_number);
    }

    int _number;
    const data::BlockDataCollection& _bricks;
    Setup _careful;
};

}  // namespace

TunedStage TuneStage(const Map& drawn, int number, const data::BlockDataCollection& bricks, const Setup& setup,
                     int plays) {
    return Tuner(number, bricks, setup).Tune(drawn, plays);
}

content::Setting ChooseStarScores(const std::vector<int>& scores) {
    const auto roundDown = [](int score) { return score / kScoreStep * kScoreStep; };
    // Scores tie on a small stage: move up until three stars are not for most.
    auto chosen = scores.begin() + static_cast<std::ptrdiff_t>(scores.size() * 3 / 4);
    const auto isForMost = [&](int score) {
        return 2 * (scores.end() - std::ranges::lower_bound(scores, score)) >= std::ssize(scores);
    };
    while (isForMost(roundDown(*chosen)) && chosen + 1 != scores.end()) ++chosen;

    const int three = std::max(2 * kScoreStep, isForMost(roundDown(*chosen)) ? *chosen : roundDown(*chosen));
    const int two = roundDown(std::clamp(scores[scores.size() / 6], (three + 3) / 4 + kScoreStep - 1, three * 3 / 4));
    return {std::max(kScoreStep, two), three};
}

}  // namespace orvalin::bot
