#include <benchmark/benchmark.h>

#include "board/BoardMotion.hpp"
#include "harness/HeadlessBoard.hpp"

namespace orvalin {
namespace {

using harness::HeadlessBoard;

/// A lattice of every shape, too strong to break, over a closed floor. A warp lets the balls in, and none gets out.
data::StageMapData CageMap() {
    constexpr int kFloorRow = 3;
    constexpr int kUnbreakable = 1000000000;

    data::StageMapData map{.TheBlockDatas = {Constant::GameGridXCount, Constant::GameGridScreenYCount}};
    const auto place = [&map](std::string id, int x, int y) {
        map.TheBlockDatas(x, y) = {
            .DataID = std::move(id), .HorzIndex = x, .VertIndex = y, .HealthPoint = kUnbreakable};
    };
    for (int x = 0; x < Constant::GameGridXCount; ++x) {
        place("BLK001", x, kFloorRow);
        for (int y = kFloorRow + 3; y < Constant::GameGridScreenYCount; y += 2) {
            if (x % 2 == 0) place("BLK00" + std::to_string(1 + (x + y) % 7), x, y);
        }
    }
    place("BLK034", 5, 1);
    place("BLK035", 5, kFloorRow + 2);
    return map;
}

/// The logic of one frame with so many balls in play. Ten times the balls may cost twelve times as much at most.
void FrameWithBalls(benchmark::State& state) {
    const auto ballCount = static_cast<int>(state.range(0));
    HeadlessBoard board({.HasEffects = true});
    board.StartMap(CageMap(), {.BallCount = ballCount});
    board.Shoot(0);

    // Each ball takes a slightly different line, so that they spread over the cage.
    board::BTBallShootingParam& volley = board.World().TheBTBallShootingParam;
    const auto frame = [&] {
        volley.ShootingDir = Rotate(board::kUp, static_cast<float>(volley.BallShootingCount % 101 - 50) / 10);
        volley.ShootingRealElapsed = 0;
        board.Frames(1);
    };
    while (volley.BallShootingCount < ballCount && board.World().IsVolleyUnderWay()) frame();
    for (int i = 0; i < 5 * Time::kFrameRate; ++i) frame();

    for ([[maybe_unused]] auto _ : state) frame();
    if (std::ssize(board.World().AllBalls) != ballCount) state.SkipWithError("balls got out of the cage");
}
BENCHMARK(FrameWithBalls)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
}  // namespace orvalin
