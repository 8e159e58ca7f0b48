// What the random player does with the pointer.

#include "soak/RandomPlayer.hpp"

namespace orvalin::soak {

// Looks at up to 8 reachable controls when browsing and 2 otherwise, and takes the least pressed;
// on a tie the first drawn stays. More candidates make the preference for neglected controls
// stronger.
std::optional<Control> RandomPlayer::ChooseControl() {
    const int candidates = _mood == Mood::Browsing ? 8 : 2;
    std::vector<Control> controls = ShownControls();
    std::optional<Control> choice;
    for (int found = 0; found < candidates && !controls.empty();) {
        const auto drawn = controls.begin() + _chance.Between(0, static_cast<int>(controls.size()) - 1);
        if (drawn->IsInReach() && (drawn->Name() != "UIExitPanel/YesBtn" || _seed % 4 != 0)) {
            // Copies the control, since the erase below invalidates what drawn points to. A name
            // not pressed before counts as 0.
            if (!choice || _presses[drawn->Name()] < _presses[choice->Name()]) choice = *drawn;
            ++found;
        }
        // Erased whether it was suitable or not, so that none is drawn twice and the loop ends
        // even if nothing is in reach.
        controls.erase(drawn);
    }
    return choice;
}

void RandomPlayer::TapControl() {
    if (!_game.IsRunning()) return;
    if (const std::optional<Control> control = ChooseControl()) {
        // This count belongs to the seed and steers ChooseControl; the one in the coverage is
        // shared by all seeds.
        ++_presses[control->Name()];
        ++_coverage.Controls[control->Name()];
        Touch(control->Center());
    } else {
        Touch(AnyPoint());
    }
}

void RandomPlayer::TapNamed(std::string_view name) {
    std::vector<Control> controls = ShownControls();
    // Compares the object's own name, not the longer Control::Name(), which looks like
    // "UIExitPanel/YesBtn".
    std::erase_if(controls,
                  [&](const Control& control) { return control.Object->Name != name || !control.IsInReach(); });
    if (controls.empty()) return;
    // The last of the stages is the newest.
    const Control& control = _chance.OneIn(2) ? controls.back() : _chance.Among(controls);
    ++_coverage.Controls[control.Name()];
    Touch(control.Center());
}

void RandomPlayer::Touch(Vec2 point) {
    const std::string place = fmt::format("{} {}", point.x, point.y);
    // When meddling, 4 of 8 draws give an unusual touch, otherwise 4 of 41. Case 3 leaves the
    // switch after one tap, and the common tap at the end is its second.
    switch (_chance.Between(0, _mood == Mood::Meddling ? 7 : 40)) {
        case 0:  // Twice within one frame.
            // Posting lets no frame pass, so all four wait for the single frame below.
            for (const char* half : {"press", "release", "press", "release"}) Do("post {} {}", half, place);
            return Do("frames 1");
        case 1:  // Together with the back key.
            Do("press {}", place);
            Do("post back");
            return Do("release");
        case 2:  // Held while something else happens.
            Do("press {}", place);
            if (_chance.OneIn(2)) Do("back");
            AwaitChange();
            return Do("release");
        case 3:  // Twice in a row.
            Do("press {}", place);
            Do("release");
            break;
        default: break;
    }
    Do("press {}", place);
    Do("release");
}

void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    if (_chance.OneIn(4)) return Do("wheel {} {} {}", from.x, from.y, _chance.Between(-30, 30));
    Do("press {} {}", from.x, from.y);
    for (int moves = _chance.Between(1, 6); moves > 0; --moves) {
        // It may leave the screen.
        const Vec2 to = AnyPoint() * 1.5f - _screen / 4.0f;
        // On a screen 720 wide, x runs from -180 to 900, a quarter of the width beyond either
        // edge.
        Do("move {} {}", to.x, to.y);
        if (_chance.OneIn(12)) Do("back");
        if (_chance.OneIn(12)) Suspend();
    }
    // If a back key has ended the game by now, Do drops this and any moves before it.
    Do("release");
}

Vec2 RandomPlayer::AnyPoint() {
    const int x = _chance.Between(0, static_cast<int>(_screen.x));
    return {x, _chance.Between(0, static_cast<int>(_screen.y))};
}

}  // namespace orvalin::soak
