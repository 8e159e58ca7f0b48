#include "bot/Game.hpp"

#include <fmt/format.h>

#include "board/BoardScene.hpp"
#include "board/game/GameManager.hpp"
#include "board/view/BoardView.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessBackends.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/sound/SoundManager.hpp"

namespace orvalin::bot {
namespace {

using board::GameManager;
using State = board::OVWorld::State;

constexpr float kFrame = 1.0f / Time::kFrameRate;
/// A turn that lasts longer than this will never end.
constexpr double kLongestTurnSeconds = 900;

/// The game's own board scene, less the effects that only decorate it.
void BuildBareBoard(SceneObject& root) {
    auto& scene = root.Add<board::BoardScene>();
    scene.Register();
    board::BuildBoardScene(root, scene);
    root.ForEach<ObjectPool>([&](ObjectPool& pool) {
        if (&pool != scene.ObjectBallPool.Get()) pool.Object().Destroy();
    });
    root.AddChild("GameManager").Add<GameManager>();
}

/// A new player's game, with nothing but the board in it.
class Game {
public:
    Game(const Setup& setup, int stageNumber, int play)
        : _name(fmt::format("stage {}, play {}", stageNumber, play)),
          _player(setup.ThePlayer),
          _dice({setup.Seed, static_cast<std::uint32_t>(stageNumber), static_cast<std::uint32_t>(play)}),
          _listener([this](Log::Level level, std::string_view line) {
              if (level == Log::Level::Error && _error.empty()) _error = line;
          }),
          _runtime(_outside.All(), HeadlessBackends::MakeEnvironment(setup.Resources, _dice.Between(1, 1 << 30)), {}) {
        // Reading the sounds would take longer than the game.
        Resources::Instance().AddTemplate(std::string(framework::SoundManager::kTemplateName),
                                          [](SceneObject& root) { root.Add<framework::SoundManager>(); });
        data::DataManager::Initialize();
        data::UserData::Initialize();
        board::RegisterTemplates();
        Scenes::Instance().Persistent().Instantiate(BuildBareBoard, "Board");
        RunUntil([] { return GameManager::Instance().AreInfinityMapsLoaded(); });
    }

    /// Plays the game that has been started.
    GameResult Play(int mostTurns) {
        GameManager& game = GameManager::Instance();
        const board::OVWorld& world = game.TheWorld;
        const auto isWaiting = [&] { return world.TheState == State::AllBallReady || world.TheState == State::None; };

        GameResult result;
        RunUntil(isWaiting);
        for (; world.TheState == State::AllBallReady && result.Turns < mostTurns; ++result.Turns) {
            game.OnFireShooting(Aim(_player, _dice));
            result.LongestVolley = std::max(result.LongestVolley, RunUntil(isWaiting));
        }
        result.Won = world.TheState == State::None && world.TheBTCollectBallParam.ResultSuccess;
        result.Score = world.Score;
        return result;
    }

private:
    /// Returns the seconds that it took.
    template <typename Condition>
    double RunUntil(Condition isDone) {
        for (double seconds = 0; seconds < kLongestTurnSeconds; seconds += kFrame) {
            if (!_error.empty()) throw std::runtime_error(fmt::format("{}: {}", _name, _error));
            if (isDone()) return seconds;
            _outside.TheClock.Advance(kFrame);
            _runtime.Frame(kFrame);
        }
        throw std::runtime_error(_name + ": a turn does not end");
    }

    std::string _name;
    Player _player;
    content::Dice _dice;
    std::string _error;
    Log::Listener _listener;
    HeadlessBackends _outside;
    Runtime _runtime;
};

}  // namespace

GameResult PlayStage(const Stage& stage, const Setup& setup, int play) {
    Game game(setup, stage.Number(), play);
    GameManager& manager = GameManager::Instance();
    manager.ManaBrickCreateProb = Constant::ManaCreateBaseProbability;
    manager.PrepareStage(stage.Row);
    manager.BeginStage(stage.Map, stage.Row);
    return game.Play(kMostStageTurns);
}

GameResult PlayEndless(const Setup& setup, int play) {
    Game game(setup, 0, play);
    GameManager::Instance().StartGameModeInfinity();
    return game.Play(kMostEndlessTurns);
}

}  // namespace orvalin::bot
