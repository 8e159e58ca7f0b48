#pragma once

#include "TimedGame.hpp"

namespace orvalin::bench {

/// The whole game with its HUD, on a full board with 300 balls that never come back.
class BusyGame {
public:
    static constexpr int kBallCount = 300;

    /// `volleySeconds` is how long the volley seems to have been under way, which sets the time scale: 0 keeps it at
    /// 1, 13 s brings it to 2.334. Without a window the frames are only recorded.
    explicit BusyGame(float volleySeconds, platform::GameWindow* window = nullptr);

    TimedGame::FrameCost Frame(float seconds = TimedGame::kFrameSeconds);

    static bool IsFull();
    FrameRecorder& Screen() { return _game.Screen(); }
    TimedGame& Game() { return _game; }

private:
    float _volleySeconds;
    TimedGame _game;
};

}  // namespace orvalin::bench
