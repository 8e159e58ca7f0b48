/*
 * Plays one whole game on a headless board and sums it up as a GameResult. The two public
 * functions differ in how the board is started, in the stage number and in the limit on turns; the
 * loop they share aims and fires until the game is decided or the limit is reached. A listener
 * catches errors in the log, and the next check turns them into an exception.
 */
#include "bot/Game.hpp"

#include <fmt/format.h>

#include "data/constant/Scoring.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Resources.hpp"
#include "framework/sound/SoundManager.hpp"
#include "harness/HeadlessBoard.hpp"

namespace orvalin::bot {
namespace {

using harness::HeadlessBoard;
using Outcome = HeadlessBoard::Outcome;

/// Reading the sound files would take longer than the game.
void SilenceSounds() {
    using framework::SoundManager;
    Resources::Instance().AddTemplate(std::string(SoundManager::kTemplateName),
                                      [](SceneObject& root) { root.Add<SoundManager>().SetEnableSFX(false); });
}

/// `start` begins the game on a new player's board, and says whether it reached its first turn.
GameResult PlayGame(const Setup& setup, int stageNumber, int play, int mostTurns,
                    const std::function<bool(HeadlessBoard&)>& start) {
    std::string fault;
    // The listener is in place before the board is built, so errors during its construction count
    // too. Only the first error is kept.
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && fault.empty()) fault = line;
    });
    // These three numbers fix the dice. The first draw seeds the board and the later ones go to
    // aiming, so one more draw here would change the games that a given setup plays.
    content::Dice dice({setup.Seed, static_cast<std::uint32_t>(stageNumber), static_cast<std::uint32_t>(play)});
    HeadlessBoard board(
        {.Seed = static_cast<std::uint32_t>(dice.Between(1, 1 << 30)), .ResourceFolder = setup.Resources});
    SilenceSounds();
    const auto require = [&](bool holds, std::string_view otherwise) {
        // A logged error fails the check even when the condition holds, and its text then replaces
        // the given message.
        if (holds && fault.empty()) return;
        throw std::runtime_error(
            fmt::format("stage {}, play {}: {}", stageNumber, play, fault.empty() ? otherwise : fault));
    };

    require(start(board), "the game does not start");
    GameResult result;
    for (; board.Result() == Outcome::Playing && result.Turns < mostTurns; ++result.Turns) {
        const double fired = Time::RealNow();
        const Outcome outcome = board.PlayTurn(Aim(setup.ThePlayer, dice));
        require(outcome != Outcome::Playing || board.IsTurnReady(), "a turn does not end");
        result.LongestVolley = std::max(result.LongestVolley, Time::RealNow() - fired);
    }
    result.Won = board.Result() == Outcome::Won;
    result.Score = board.World().Score;
    // The result screen counts the coins two seconds after it opens, so those still flying to the counter are paid too.
    if (result.Won) board.Frames(2 * static_cast<int>(Time::kFrameRate));
    result.Coins = board.Game().CollectCoinCount;
    return result;
}

}  // namespace

GameResult PlayStage(const Stage& stage, const Setup& setup, int play) {
    return PlayGame(setup, stage.Number(), play, kMostStageTurns, [&](HeadlessBoard& board) {
        board.Game().ManaBrickCreateProb = Constant::ManaCreateBaseProbability;
        return board.StartMap(stage.Map, stage.Row);
    });
}

GameResult PlayEndless(const Setup& setup, int play) {
    return PlayGame(setup, 0, play, kMostEndlessTurns, &HeadlessBoard::StartEndless);
}

}  // namespace orvalin::bot
