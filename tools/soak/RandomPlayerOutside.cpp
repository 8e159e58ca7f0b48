// What happens to the game besides the player's touches.

#include <array>

#include "data/constant/Economy.hpp"
#include "data/constant/Scoring.hpp"
#include "data/tables/DataManager.hpp"
#include "soak/RandomPlayer.hpp"

namespace orvalin::soak {
namespace {

using drive::observe::Glance;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

}  // namespace

// Lets frames pass after a tap. With a LocalAd on top it mostly waits for the whole video;
// otherwise it usually waits just long enough for a popup to accept input.
void RandomPlayer::Pause() {
    // Long enough for a popup's input block, and for a video to be watched.
    constexpr int kPopupFrames = 38;
    constexpr int kVideoFrames = 220;
    const std::vector<std::string> popups = Glance().Popups;
    if (!popups.empty() && popups.back() == "LocalAd" && !_chance.OneIn(3)) return Do("frames {}", kVideoFrames);
    // Only 0 to 3 frames, far fewer than kPopupFrames, so the next input comes while a popup may
    // still block it.
    if (_chance.OneIn(_mood == Mood::Meddling ? 2 : 8)) return Do("frames {}", _chance.Between(0, 3));
    Do("frames {}", _chance.OneIn(10) ? _chance.Between(kPopupFrames, 2 * kVideoFrames) : kPopupFrames);
}

void RandomPlayer::AwaitChange() {
    constexpr int kPatienceFrames = 120;
    if (!_game.IsRunning()) return;
    // The outline is taken once, when the lambda is made, and compared before each frame, so the
    // game stops at the first difference or after 120 frames.
    _game.RunUntil([before = Glance()] { return Glance() != before; }, kPatienceFrames);
    // Even "frames 0" has a use: it goes through Do, which notes the popups that RunUntil let
    // appear.
    Do("frames {}", _chance.OneIn(3) ? _chance.Between(1, 2) : 0);
}

// The clock may jump while the game is suspended, and half of the time it resumes without a frame
// in between.
void RandomPlayer::Suspend() {
    Do("suspend");
    if (_chance.OneIn(3)) MoveClock();
    Do("frames {}", _chance.OneIn(2) ? 0 : _chance.Between(1, 100));
    Do("resume");
}

void RandomPlayer::MoveClock() {
    constexpr std::array kJumps{kHour, 14 * kHour, kDay, kDay, kDay, 8 * kDay, 40 * kDay, 400 * kDay};
    const int seconds = _chance.Among(kJumps);
    // One jump in four goes backwards: 14 hours become "clock -50400".
    Do("clock {}", _chance.OneIn(4) ? -seconds : seconds);
}

void RandomPlayer::ChangeFaults() {
    // The entry with a comma turns on two faults at once.
    constexpr std::array kFaults{"ad_start",      "ad_load",    "ad_display",      "ad_display,ad_load",
                                 "store_connect", "purchase",   "sign_in",         "cloud_open",
                                 "cloud_write",   "cloud_read", "analytics_check", "notification_permission"};
    constexpr std::array kAds{"ads.interstitial", "ads.interstitial", "ads.rewarded", "ads.banner"};
    switch (_chance.Between(0, 4)) {
        case 0: return Do("faults {}", _chance.Among(kFaults));
        // Without names it ends the faults that are on, though ScriptedGame remembers them for
        // errors that come late.
        case 1: return Do("faults");
        case 2: {
            const char* const state = _chance.OneIn(3) ? "down" : "up";
            // The number is the delay of replies in frames, and applies whether the network is up
            // or down.
            return Do("network {} {}", state, _chance.Between(1, 200));
        }
        default: {
            const char* const kind = _chance.Among(kAds);
            return Do("set {} {}", kind, !_chance.OneIn(4));
        }
    }
}

/// Among other things it takes away what free purchases heap up, so that the player can be short of gold.
void RandomPlayer::ChangeFortune() {
    constexpr std::array kGold{0, 9, 30, 99, 100, 200, 100'000};
    constexpr int kMostStars = 30;
    if (_chance.OneIn(8)) return Do("gifts");
    if (_chance.OneIn(3)) return Do("stars {}", _chance.Between(1, kMostStars));
    // Sets the balance to this amount and does not add to it; see TakeShortcut.
    Do("gold {}", _chance.Among(kGold));
}

void RandomPlayer::SkipAhead() {
    const auto stageCount = static_cast<int>(data::DataManager::Instance().RawStageDataCollection.DataArray.size());
    // No entry may exceed stageCount, because Unlock reads the table up to the stage given. The
    // random stage is drawn even when another entry is chosen.
    const std::array stages{Constant::GameItemHelpShowStageIndex, Constant::RatingOpenStageIndex,
                            Constant::RatingOpenStageIndex, _chance.Between(1, stageCount), stageCount};
    Do("unlock {}", _chance.Among(stages));
}

}  // namespace orvalin::soak
