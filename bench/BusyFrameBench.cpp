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

    BusyGame() {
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
        SpreadVolley(GameManager::Instance().TheWorld);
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

    TimedGame _game{kStageWithoutHelp};
};

/// Every iteration plays the very same frames, and each frame counts with its best time. That keeps the game's own
/// peaks, and drops those that come from the machine's other work.
void BusyFrame(benchmark::State& state) {
    constexpr int kFrames = 1500;
    constexpr int kReplays = 6;
    constexpr double kUnmeasured = std::numeric_limits<double>::infinity();
    std::vector<TimedGame::FrameCost> best(kFrames, {kUnmeasured, kUnmeasured});
    Timings sdl;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        BusyGame game;
        for (TimedGame::FrameCost& frame : best) {
            const TimedGame::FrameCost cost = game.Frame();
            frame = {std::min(frame.Logic, cost.Logic), std::min(frame.Scene, cost.Scene)};
            drawCalls = std::max(drawCalls, game.Screen().DrawCalls());
        }
        // Apart from the rest, because without a GPU it is slow, and empties the processor's caches.
        for (int i = 0; i < kReplays; ++i) {
            game.Frame();
            sdl.Add(TimeOf([&] { game.Screen().Replay(); }, CLOCK_PROCESS_CPUTIME_ID));
        }
        if (!BusyGame::IsFull()) throw std::runtime_error("balls got out of the cage");
        state.counters["bricks"] = static_cast<double>(GameManager::Instance().TheWorld.AllBricks.size());
        state.counters["vertices"] = static_cast<double>(game.Screen().VertexCount());
    }

    Timings logic;
    Timings scene;
    for (const TimedGame::FrameCost& frame : best) {
        logic.Add(frame.Logic);
        scene.Add(frame.Scene);
    }
    state.counters.insert({{"draw_calls", drawCalls},
                           {"logic_us", logic.Mean()},
                           {"logic_p99_us", logic.Percentile(99)},
                           {"scene_us", scene.Mean()},
                           {"sdl_us", sdl.Median()},
                           {"ratio", (logic.Mean() + scene.Mean() + sdl.Median()) / sdl.Median()}});
}
BENCHMARK(BusyFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalin::bench
