// The whole game with its HUD, on a full board with 300 balls.

#include <benchmark/benchmark.h>

#include <limits>
#include <stdexcept>

#include "Cage.hpp"
#include "TimedGame.hpp"
#include "Timings.hpp"
#include "board/BoardScene.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::bench {
namespace {

using board::GameManager;

class BusyGame {
public:
    static constexpr int kBallCount = 300;

    explicit BusyGame(float volleySeconds) : _volleySeconds(volleySeconds) {
        _game.RunUntilReady();
        _game.EnterStage(kStageWithoutHelp);
        GameManager& manager = GameManager::Instance();
        data::StageData stage = manager.TheWorld.TheStageData;
        stage.BallCount = kBallCount;
        manager.TheWorld.TerminateWorld();
        _game.Frame();
        manager.PrepareStage(stage);
        manager.BeginStage(FullCage(), stage);
        _game.RunUntilReady();
        manager.OnFireShooting({0, 1});
        while (!IsFull() && manager.TheWorld.IsVolleyUnderWay()) Frame();
    }

    TimedGame::FrameCost Frame() {
        SpreadVolley(GameManager::Instance().TheWorld, _volleySeconds);
        const double breaking = Time::FrameCount() % kFramesBetweenBreaks == 0 ? TimeOf(FeignBreak) : 0;
        TimedGame::FrameCost cost = _game.Frame();
        cost.Logic += breaking;
        return cost;
    }

    static bool IsFull() { return std::ssize(GameManager::Instance().TheWorld.AllBalls) == kBallCount; }
    FrameRecorder& Screen() { return _game.Screen(); }

private:
    static constexpr int kStageWithoutHelp = 27;
    static constexpr int kFramesBetweenBreaks = 5;

    /// The cage must keep its bricks, so their shards and scores are set off by hand.
    static void FeignBreak() {
        const Vec2 place = Rotate({2, 0}, static_cast<float>(Time::FrameCount() * 7 % 360));
        board::PlayEffect(board::BoardScene::Instance().BlockDestroyPool, place);
        GameManager::DoScoreDirector(static_cast<int>(Time::FrameCount()), place);
    }

    float _volleySeconds;
    TimedGame _game{kStageWithoutHelp};
};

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
