#pragma once

#include "drive/Observe.hpp"
#include "soak/Chance.hpp"
#include "soak/Controls.hpp"
#include "soak/Coverage.hpp"
#include "soak/ScriptedGame.hpp"

namespace orvalin::soak {

/// Does to the game whatever a player, a phone and the services might, in any order and at any frame.
class RandomPlayer {
public:
    /// The seed decides everything. With one that is a multiple of 4 the game is not restarted, to give it time to
    /// grow.
    RandomPlayer(int seed, const std::string& folder, Coverage& coverage);

    /// Plays a fresh installation for at least so many frames, and ends at the menu. Throws `Finding`, which names the
    /// seed and the script that replays it.
    void Play(std::int64_t frames);

    const ScriptedGame& Game() const { return _game; }

private:
    /// Lasts for a few dozen moves, since games are only won and lost by keeping at them.
    enum class Mood { Winning, Losing, Browsing, Meddling };

    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        if (!_game.IsRunning()) return;
        _game.Do(fmt::format(format, std::forward<Args>(args)...));
        NotePopups();
    }

    void PlayRound();
    void Start();
    void Move();
    void PlayOn();
    void Meddle();
    void NotePopups();

    // The hand
    void TapControl();
    void TapNamed(std::string_view name);
    void Touch(Vec2 point);
    void Drag();
    Vec2 AnyPoint();
    /// Prefers those that this seed has pressed least.
    std::optional<Control> ChooseControl();

    // Time and the outside
    void Pause();
    /// Stops in the very frame in which the screens or the board change, or just after it.
    void AwaitChange();
    void Suspend();
    void MoveClock();
    void ChangeFaults();
    void ChangeFortune();
    /// To a stage at which something special happens, or to any.
    void SkipAhead();

    int _seed;
    std::string _folder;
    Chance _chance;
    Coverage& _coverage;
    Coverage::Counts _presses;
    std::vector<std::string> _popups;
    Mood _mood = Mood::Browsing;
    Vec2 _screen{0, 0};
    ScriptedGame _game;
};

}  // namespace orvalin::soak
