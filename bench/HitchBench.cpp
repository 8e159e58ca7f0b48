// The worst frames of a game in which everything happens for the first time.

#include <benchmark/benchmark.h>

#include "TimedGame.hpp"
#include "Timings.hpp"
#include "board/BoardScene.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "engine/scene/Input.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "shell/Screens.hpp"

namespace orvalin::bench {
namespace {

using board::GameManager;

constexpr int kStage = 300;

/// The worst of the frame in which the action happens and those of the next second.
double Worst(TimedGame& game, const std::function<void()>& action) {
    const double acting = TimeOf(action);
    const double firstFrame = acting + game.Frame().Total();
    return std::max(firstFrame, game.RunFor(1));
}

double OpenAndClose(TimedGame& game, const std::function<void()>& open) {
    const double opening = Worst(game, open);
    return std::max(opening, Worst(game, [] { Input::Instance().Post(Key::Back); }));
}

double FirstEffects(TimedGame& game) {
    const board::BoardScene& scene = board::BoardScene::Instance();
    double worst = Worst(game, [] { board::ShowLightningLine({-3, -3}, {3, 3}); });
    for (const auto& pool : {scene.BlockDestroyPool, scene.ItemLaserPlusPool, scene.ItemLaserXPool,
                             scene.BlockBombCirclePool, scene.BlockBombPlusPool, scene.ItemThunderPool}) {
        worst = std::max(worst, Worst(game, [&] { board::PlayEffect(pool, {0, 0}); }));
    }
    return worst;
}

/// From the shot until the last ball is back; a save that is written meanwhile is counted in `saves`.
double Volley(TimedGame& game, float degrees, int& saves) {
    const board::OVWorld& world = GameManager::Instance().TheWorld;
    GameManager::Instance().OnFireShooting(Rotate({0, 1}, degrees));
    const int writesBefore = game.WriteCount();
    int writes = writesBefore;
    const double worst = game.RunUntil([&] {
        if (world.IsVolleyUnderWay()) writes = game.WriteCount();
        return !world.IsVolleyUnderWay();
    });
    saves += writes - writesBefore;
    return worst;
}

/// In real time, since most of it is waiting for the disk.
double Save(TimedGame& game) {
    constexpr int kSaves = 20;
    Timings frames;
    for (int i = 0; i < kSaves; ++i) {
        data::UserData::Instance().AddGold(1);
        frames.Add(TimeOf([&] { game.Frame(); }, CLOCK_MONOTONIC));
    }
    return frames.Median();
}

/// Fonts stay open for as long as a process lives, so each run wants a process of its own.
void WorstFrames(benchmark::State& state, const char* locale) {
    for ([[maybe_unused]] auto _ : state) {
        TimedGame game(kStage - 1, locale);
        const auto note = [&](const char* name, double cost) { state.counters[name] = cost / 1000; };
        game.Frame();
        note("title_ms", game.RunUntilReady());
        game.RunFor(1);
        screens::UIMainMenuPanel& menu = *screens::Scene().TheUIMainMenuPanel;
        note("shop_ms", OpenAndClose(game, [&] { menu.OnClickShopBtn(); }));
        note("settings_ms", OpenAndClose(game, [&] { menu.OnClickSettingBtn(); }));
        note("stage_start_ms", game.EnterStage(kStage));
        note("effect_ms", FirstEffects(game));
        note("number_ms", Worst(game, [] { GameManager::DoScoreDirector(1'234'567'890, {0, 0}); }));
        note("pause_ms", OpenAndClose(game, [] { shell::Screens::Instance().Show(shell::Screens::Popup::Pause); }));

        double volleys = 0;
        int saves = 0;
        for (const float degrees : {-70.0f, 55.0f, -20.0f}) {
            volleys = std::max(volleys, Volley(game, degrees, saves));
            game.RunUntilReady();
        }
        note("volley_ms", volleys);
        state.counters["saves_in_volleys"] = saves;
        note("save_ms", Save(game));
    }
}
BENCHMARK_CAPTURE(WorstFrames, English, "en_US")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrames, Japanese, "ja_JP")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalin::bench
