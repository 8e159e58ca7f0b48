/*
 * Keeps a crowded volley going for the benchmarks to time. The constructor swaps the running
 * stage's bricks for the full cage, fires, and plays frames until all the balls are out. From then
 * on Frame aims the volley afresh, feigns a break now and then, and runs one frame of the game.
 */
#include "BusyGame.hpp"

#include "Cage.hpp"
#include "Timings.hpp"
#include "board/BoardScene.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::bench {
namespace {

using board::GameManager;

constexpr int kStageWithoutHelp = 27;
constexpr int kFramesBetweenBreaks = 5;

/// The cage must keep its bricks, so their shards and scores are set off by hand.
void FeignBreak() {
    // Breaks come 5 frames apart, so each lies 35 degrees on from the last, 2 units from the
    // origin: frame 100 gives 700 % 360 = 340 degrees.
    const Vec2 place = Rotate({2, 0}, static_cast<float>(Time::FrameCount() * 7 % 360));
    board::PlayEffect(board::BoardScene::Instance().BlockDestroyPool, place);
    GameManager::DoScoreDirector(static_cast<int>(Time::FrameCount()), place);
}

}  // namespace

BusyGame::BusyGame(float volleySeconds, platform::GameWindow* window)
    : _volleySeconds(volleySeconds), _game(kStageWithoutHelp, "en_US", window) {
    _game.RunUntilReady();
    _game.EnterStage(kStageWithoutHelp);
    GameManager& manager = GameManager::Instance();
    // A copy, taken before TerminateWorld, so that it can be changed and handed back with the new
    // map.
    data::StageData stage = manager.TheWorld.TheStageData;
    stage.BallCount = kBallCount;
    manager.TheWorld.TerminateWorld();
    _game.Frame();
    manager.PrepareStage(stage);
    manager.BeginStage(FullCage(), stage);
    _game.RunUntilReady();
    // The loop below also ends if the volley does, so balls may be missing afterwards; IsFull
    // tells.
    manager.OnFireShooting({0, 1});
    while (!IsFull() && manager.TheWorld.IsVolleyUnderWay()) Frame();
}

TimedGame::FrameCost BusyGame::Frame(float seconds) {
    SpreadVolley(GameManager::Instance().TheWorld, _volleySeconds);
    const double breaking = Time::FrameCount() % kFramesBetweenBreaks == 0 ? TimeOf(FeignBreak) : 0;
    TimedGame::FrameCost cost = _game.Frame(seconds);
    // FeignBreak runs outside the game's own frame, so its time is added by hand.
    cost.Logic += breaking;
    return cost;
}

bool BusyGame::IsFull() {
    return std::ssize(GameManager::Instance().TheWorld.AllBalls) == kBallCount;
}

}  // namespace orvalin::bench
