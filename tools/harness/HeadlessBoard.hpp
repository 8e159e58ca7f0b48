#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/game/GameManager.hpp"
#include "engine/headless/HeadlessBackends.hpp"

namespace orvalin::harness {

/// The real board with its data, on a runtime of its own and without screens, as fast as it can go.
/// A thread can have one at a time; it plays any number of games, one after the other.
class HeadlessBoard {
public:
    struct Options {
        std::uint32_t Seed = 1;
        /// Without the pooled effects and floating texts the same rules run much faster.
        bool HasEffects = false;
        /// The real time of one frame.
        float FrameSeconds = 1.0f / Time::kFrameRate;
        /// Where the packaged resources are; by default in the build tree.
        std::string ResourceFolder;
        bool IsDevelopment = false;
    };

    /// What the game is waiting for, as the screens would know it.
    enum class Outcome { Playing, LastChanceOffered, Won, Lost };

    /// A player gathers the balls of a volley that has lasted this many real seconds.
    static constexpr float kPatienceSeconds = 90;

    HeadlessBoard() : HeadlessBoard(Options{}) {}
    explicit HeadlessBoard(Options options);

    // Each start ends the previous game, runs to the first ready turn, and tells whether it got there.

    bool StartStage(int stageIndex);
    /// The row gives the ball count, the star scores and whether a coin brick is placed.
    bool StartMap(data::StageMapData map, const data::StageData& stage);
    bool StartEndless();

    /// Fires that far from vertical; right is positive.
    void Shoot(float degrees);
    /// Runs until a turn is ready to aim or the game waits for a choice or is over; false if none came in time.
    bool WaitUntilReady();
    /// Shoots and waits, gathering a volley that goes on for too long.
    Outcome PlayTurn(float degrees);
    /// Answers an offered last chance, and waits.
    Outcome AnswerLastChance(bool use);

    void Frames(int count);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    board::GameManager& Game() const { return board::GameManager::Instance(); }
    board::OVWorld& World() const { return Game().TheWorld; }
    bool IsTurnReady() const { return World().TheState == board::OVWorld::State::AllBallReady; }

    Outcome Result() const { return _result; }
    /// The stars of a won stage, and how many of them are new to the player's records.
    int Stars() const { return _stars; }
    int Medals() const { return _medals; }

    HeadlessBackends Outside;
    /// May be changed between frames.
    float FrameSeconds;

private:
    class ResultListener;

    void EndGame();

    Runtime _runtime;
    Outcome _result = Outcome::Playing;
    int _stars = 0;
    int _medals = 0;
};

}  // namespace orvalin::harness
