/*
 * Drives the game with random script lines until enough frames have passed. Play repeats rounds, a
 * round draws moods, and a mood lasts for a run of moves, each of which looks at the current scene
 * and popups before it aims, taps or meddles. Nearly all input goes through Do, which drops a line
 * once the game has stopped and then notes new popups. The choices draw on one seeded source in
 * turn, so an added or removed draw changes everything that a seed does after it.
 */
#include "soak/RandomPlayer.hpp"

#include <algorithm>
#include <array>

#include "drive/Protocol.hpp"
#include "soak/Finding.hpp"
#include "soak/WayToMenu.hpp"

namespace orvalin::soak {
namespace {

using drive::observe::Glance;

constexpr int kTitleFrames = 220;
constexpr int kLongestTurnFrames = 2000;
constexpr int kFlattestShot = 80;

}  // namespace

RandomPlayer::RandomPlayer(int seed, const std::string& folder, Coverage& coverage)
    : _seed(seed), _folder(folder), _chance(seed), _coverage(coverage), _game(folder) {}

void RandomPlayer::Play(std::int64_t frames) {
    try {
        while (_game.FrameCount() < frames) PlayRound();
    } catch (const std::exception& failure) {
        // The state can only be read from a running game; a default one stands in otherwise. Its
        // bricks are left out of the message.
        drive::GameState state = _game.IsRunning() ? drive::observe::State() : drive::GameState();
        state.World.Bricks.clear();
        throw Finding(fmt::format("Seed {}: {}\n{}\nTo see it again: orvalin-soak replay {}/script.txt", _seed,
                                  failure.what(), drive::ToJson(state), _folder));
    }
}

void RandomPlayer::PlayRound() {
    constexpr std::array kMoods{Mood::Winning, Mood::Losing, Mood::Browsing, Mood::Meddling, Mood::Meddling};
    // Seeds 4, 8 and so on get no "quit" here and no start over a running game; ChooseControl also
    // keeps them off the exit button.
    const bool restarts = _seed % 4 != 0;
    for (int moods = _chance.Between(1, 6); moods > 0; --moods) {
        _mood = _chance.Among(kMoods);
        for (int moves = _chance.Between(10, 70); moves > 0; --moves) {
            if (restarts && _chance.OneIn(800)) Do("quit");
            // Also starts the very first game, and again after a quit on the line above or by the
            // game itself.
            if (!_game.IsRunning() || (restarts && _chance.OneIn(400))) Start();
            Move();
        }
    }
    if (_game.IsRunning()) RestAtMenu(_game);
    // Asked again because the way to the menu can end the game.
    if (_game.IsRunning()) _coverage.ListWhatExists();
}

void RandomPlayer::Start() {
    constexpr std::array kLocales{"en_US", "en_US", "ko_KR", "de_DE", "th_TH", "ja_JP"};
    constexpr std::array kScreens{Vec2(720, 1280), Vec2(720, 1280), Vec2(1080, 2400), Vec2(1536, 2048)};
    // Kept for the whole run, since shots, drags and stray touches work out their points from it.
    _screen = _chance.Among(kScreens);
    // Only a newcomer in Korea meets the terms, which a few seeds must not leave to chance.
    const char* const locale = _seed % 5 == 0 && _game.FrameCount() == 0 ? "ko_KR" : _chance.Among(kLocales);
    const char* const network = _chance.OneIn(2) ? "online" : "offline";
    // Goes straight to the game, because Do would drop the line while nothing is running.
    _game.Do(fmt::format("start {} {} {} {} {}", _chance.Between(1, 1'000'000), locale, _screen.x, _screen.y, network));

    Do("set ads.gdpr {}", _chance.OneIn(2));
    for (int count = _chance.Between(0, 3); count > 0; --count) ChangeFaults();
    if (_chance.OneIn(2)) ChangeFortune();
    if (_chance.OneIn(2)) SkipAhead();
    // Now and then the meddling begins on the title.
    if (!_chance.OneIn(4)) Do("frames {}", kTitleFrames);
}

void RandomPlayer::Move() {
    const drive::observe::Outline now = Glance();
    const bool isOnBoard = now.Scene == "Game" && now.Popups.empty();
    const bool wantsToPlay = _mood == Mood::Winning || _mood == Mood::Losing;
    // Half of the moves in a meddling mood, one in twelve in the others.
    if (_chance.OneIn(_mood == Mood::Meddling ? 2 : 12)) {
        Meddle();
    } else if (isOnBoard && (wantsToPlay || _chance.OneIn(3))) {
        PlayOn();
    } else if (wantsToPlay && now.Scene == "Main" && now.Popups.empty()) {
        TapNamed(_chance.OneIn(4) ? "InfinityModeBtn" : "SelectBtn");
        Pause();
    } else {
        TapControl();
        Pause();
    }
    if (_chance.OneIn(10)) Do("draw");
}

void RandomPlayer::PlayOn() {
    if (drive::observe::AimOrigin()) {
        if (_mood == Mood::Winning && _chance.OneIn(2)) Do("weaken");
        const Vec2 from = _screen / 2.0f;
        const auto degrees = static_cast<float>(_chance.Between(-kFlattestShot, kFlattestShot));
        // A drag of a third of the screen's width, turned by up to 80 degrees either way. On 720
        // by 1280 at 0 degrees it goes from (360, 640) to (360, 400).
        const Vec2 to = from + Rotate({0, -_screen.x / 3}, degrees);
        Do("press {:.0f} {:.0f}", from.x, from.y);
        Do("move {:.0f} {:.0f}", to.x, to.y);
        Do("frames {}", _chance.Between(0, 20));
        Do("release");
    }
    if (_mood == Mood::Losing) {
        Do("frames {}", _chance.Between(1, 30));
        TapNamed("GatherBtn");
    }
    if (_chance.OneIn(4)) return AwaitChange();
    const auto isOver = [] { return drive::observe::AimOrigin() || !Glance().Popups.empty(); };
    // Returns without a frame if the next shot can already be aimed or a popup is open. RunUntil
    // bypasses Do, so popups are noted with the next line.
    if (_game.IsRunning()) _game.RunUntil(isOver, kLongestTurnFrames);
}

void RandomPlayer::Meddle() {
    if (_chance.OneIn(3)) AwaitChange();
    // The wait above lets frames pass, in which the game may quit.
    if (!_game.IsRunning()) return;
    switch (_chance.Between(0, 11)) {
        case 0:
        case 1:
        case 2: return Do("back");
        case 3: return Touch(AnyPoint());
        case 4: return Drag();
        case 5: return Suspend();
        case 6: return MoveClock();
        case 7: return ChangeFaults();
        case 8: return _chance.OneIn(3) ? ChangeFortune() : Drag();
        default: return TapControl();
    }
}

void RandomPlayer::NotePopups() {
    std::vector<std::string> popups = Glance().Popups;
    for (const std::string& name : popups) {
        // Counts a popup when it appears, not for each line that it stays: going from A to A and B
        // adds one to B alone.
        if (std::find(_popups.begin(), _popups.end(), name) == _popups.end()) ++_coverage.Popups[name];
    }
    _popups = std::move(popups);
}

}  // namespace orvalin::soak
