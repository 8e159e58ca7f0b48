// The busy volley, frame by frame.

#include <benchmark/benchmark.h>

#include <limits>
#include <stdexcept>

#include "BusyGame.hpp"
#include "Timings.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::bench {
namespace {

using board::GameManager;

/// Every frame as the player waits for it, on the wall clock: the game's work, then SDL's drawing to the end. The
/// argument is how long the volley seems to have been under way, which sets the time scale: 0 keeps it at 1, 13 s
/// brings it to 2.334. Each frame counts as it came, so the 99th percentile includes the machine's other work.
void BusyFrame(benchmark::State& state) {
    constexpr int kFrames = 300;
    constexpr double kBudget = 1e6 / 70;
    Timings whole;
    Timings game;
    Timings drawing;
    Timings logic;
    double fill = 0;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        BusyGame busy(static_cast<float>(state.range(0)));
        for (int i = 0; i < kFrames; ++i) {
            TimedGame::FrameCost cost;
            const double gameTime = TimeOf([&] { cost = busy.Frame(); }, CLOCK_MONOTONIC);
            const double drawTime = TimeOf([&] { busy.Screen().Replay(); }, CLOCK_MONOTONIC);
            whole.Add(gameTime + drawTime);
            game.Add(gameTime);
            drawing.Add(drawTime);
            logic.Add(cost.Logic);
            fill += busy.Screen().Fill() / kFrames;
            drawCalls = std::max(drawCalls, busy.Screen().DrawCalls());
        }
        if (!BusyGame::IsFull()) throw std::runtime_error("balls got out of the cage");
        state.counters["bricks"] = static_cast<double>(GameManager::Instance().TheWorld.AllBricks.size());
        state.counters["vertices"] = static_cast<double>(busy.Screen().VertexCount());
        state.counters["time_scale"] = Time::Scale();
    }
    state.counters.insert({{"draw_calls", drawCalls},
                           {"fill_screens", fill / static_cast<double>(state.iterations())},
                           {"frame_us", whole.Mean()},
                           {"frame_p99_us", whole.Percentile(99)},
                           {"game_us", game.Mean()},
                           {"drawing_us", drawing.Mean()},
                           {"logic_p99_us", logic.Percentile(99)},
                           {"of_budget", whole.Mean() / kBudget}});
}
BENCHMARK(BusyFrame)->Arg(0)->Arg(13)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalin::bench
