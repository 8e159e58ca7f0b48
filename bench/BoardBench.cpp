// The board alone, without screens or drawing.

#include <benchmark/benchmark.h>

#include "Cage.hpp"
#include "Timings.hpp"
#include "harness/HeadlessBoard.hpp"

namespace orvalin::bench {
namespace {

using harness::HeadlessBoard;

/// The median cost of a frame's logic with so many balls in play.
double FrameWithBalls(int ballCount) {
    constexpr int kFrames = 2000;
    HeadlessBoard board({.HasEffects = true});
    board.StartMap(LatticeCage(), {.BallCount = ballCount});
    board.Shoot(0);

    const auto frame = [&] {
        SpreadVolley(board.World());
        board.Frames(1);
    };
    while (std::ssize(board.World().AllBalls) < ballCount && board.World().IsVolleyUnderWay()) frame();
    Timings logic;
    for (int i = 0; i < kFrames; ++i) logic.Add(TimeOf(frame));
    if (std::ssize(board.World().AllBalls) != ballCount) throw std::runtime_error("balls got out of the cage");
    return logic.Median();
}

void ManyBalls(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const double few = FrameWithBalls(100);
        const double many = FrameWithBalls(1000);
        state.counters = {{"100_us", few}, {"1000_us", many}, {"ratio", many / few}};
    }
}
BENCHMARK(ManyBalls)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A packaged stage from its start to its end, as the bot plays it.
void WholeGame(benchmark::State& state) {
    HeadlessBoard board;
    int volleys = 0;
    for ([[maybe_unused]] auto _ : state) {
        board.StartStage(static_cast<int>(state.range(0)) - 1);
        for (int turn = 0; turn < 30 && board.Result() == HeadlessBoard::Outcome::Playing; ++turn, ++volleys) {
            board.PlayTurn(static_cast<float>(turn * 37 % 120 - 60));
        }
    }
    state.counters["volleys"] = benchmark::Counter(volleys, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGame)->Arg(40)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalin::bench
