// The menu's list of stages.

#include <benchmark/benchmark.h>

#include "TimedGame.hpp"
#include "Timings.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"

namespace orvalin::bench {
namespace {

constexpr int kStageCount = 500;

/// Sweeps the list from the offset, for a screen's height in that direction and back.
void Sweep(TimedGame& game, float from, float direction, Timings& frames) {
    constexpr int kSteps = 32;
    constexpr float kStepPixels = 40;
    for (int step = -kSteps; step < kSteps; ++step) {
        const float distance = kStepPixels * static_cast<float>(kSteps - std::abs(step));
        screens::Scene().TheUIMainMenuPanel->StageList->View().SetOffset(from + direction * distance);
        frames.Add(game.Frame().Total());
    }
}

/// Both ends of the list by turns, for a player who has come to the last stage.
void ScrollStageList(benchmark::State& state) {
    TimedGame game(kStageCount - 1);
    game.RunUntilReady();
    game.RunFor(1);
    const float end = screens::Scene().TheUIMainMenuPanel->StageList->View().MaxOffset();
    Timings first;
    Timings last;
    for ([[maybe_unused]] auto _ : state) {
        Sweep(game, 0, 1, first);
        Sweep(game, end, -1, last);
    }
    state.counters = {
        {"stage_5_us", first.Mean()}, {"stage_500_us", last.Mean()}, {"ratio", last.Mean() / first.Mean()}};
}
BENCHMARK(ScrollStageList)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalin::bench
