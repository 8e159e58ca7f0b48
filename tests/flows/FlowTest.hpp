#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/save/UserData.hpp"
#include "data/tables/MarketData.hpp"
#include "drive/Driver.hpp"
#include "engine/core/Log.hpp"
#include "support/TempFolder.hpp"

namespace orvalin {

/// The whole game, played through the driver on a fresh data folder. Change `NextOptions` and `Set` settings, then
/// `Start`. A step that fails ends the test, and says what the game was showing. An error in the log fails the test
/// unless the test takes it.
///
/// When the variable ORVALIN_SCREENSHOTS names a folder, rendering is real and `Screenshot` writes there.
class FlowTest : public testing::Test {
protected:
    /// The gold, and then the four game items.
    using Goods = std::array<std::int64_t, 5>;

    static constexpr double kDaySeconds = 86'400;
    /// Maps for `SetMap`.
    static constexpr char kWonByOneShot[] = "6 | . . . . . 1 . . . . .";
    static constexpr char kLostInTwoShots[] = "2 | 9999 . . . . . . . . . .";

    FlowTest();
    ~FlowTest() override;

    /// For the next start.
    void Set(std::string_view key, std::string_view value);

    /// Starts at the title, with the clock where the last run left it. A game that is still running is killed first.
    void Start();
    /// Quits in order, and starts again on the same folder.
    void Restart();
    void Kill();

    /// Starts in the menu, as a player who has cleared that many stages with one star and has been greeted today.
    void StartAtMenu(int clearedStages = 0);
    /// The same, and opens the settings.
    void StartInSettings(int clearedStages = 0);
    /// Plays this text, in the format of assets/stages but without its header, as the map of a stage, counted from 1.
    void SetMap(int stage, std::string_view rows);
    /// Taps a stage, counted from 1, in the menu's list, and waits until the game waits for the player.
    void EnterStage(int stage);
    /// Only taps it.
    void TapStage(int stage);
    /// Starts the game, and enters the stage with these rows as its map.
    void StartOnMap(int stage, std::string_view rows);

    /// For every command that has no helper here.
    drive::Driver& Game() { return _driver.value(); }
    drive::GameState State() { return Game().State(); }
    /// The name of the top popup or sheet; empty when there is none.
    std::string TopPopup();
    /// Whether there is an active object at the path.
    static bool Has(std::string_view path);
    /// Whether exactly this text is visible.
    bool Shows(std::string_view text);
    static data::UserData& User() { return data::UserData::Instance(); }
    /// What the player has beyond a newcomer's goods.
    static Goods Gained();
    static Goods Together(std::initializer_list<Goods> parts);

    // What the tables say, so that a change of prices or rewards leaves the tests as they are.
    static const data::MarketData& Product(std::string_view productID);
    /// What a product gives, before the promotion's bonus.
    static Goods GoodsIn(std::string_view productID);
    static Goods GoodsIn(const data::RewardBundle& bundle);
    /// The promotion's gold on top of that much, at that percentage.
    static std::int64_t BonusOf(std::int64_t gold, int percent);
    static int PriceOfBall(std::string_view ballID);

    void Ready();
    /// Waits a few seconds at most until the object is there, at rest and within the pointer's reach, and taps it.
    /// `Game().Tap` taps at once, whatever is in the way.
    void Tap(std::string_view path);
    /// Waits until the turn is ready, and fires.
    void Shoot(float degrees);
    /// Runs until the condition holds; `what` names it in the failure.
    void Await(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 60);
    /// Runs until a popup whose name starts so is on top and takes input.
    void AwaitPopup(std::string_view name);

    /// Shoots at these angles in turn until a popup whose name starts so is on top.
    void ShootUntil(std::string_view popup, const std::vector<float>& degrees = {0});
    /// Shoots wide until the game is lost, and turns the last chance down.
    void GiveUp();
    /// Watches the local video that is showing to its end, or skips it, and closes it.
    void FinishVideo(bool isWatched = true);

    /// The names of the analytics events so far, oldest first.
    std::vector<std::string> Events() const;

    void Screenshot(std::string_view name);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    TempFolder Folder;
    /// They begin with a data folder below `Folder`, seed 1 and the locale en_US.
    app::Options NextOptions;
    drive::Rendering NextRendering = drive::Rendering::Blank;
    /// In place of the disk, from the next start on. They must outlive the game.
    Files* NextFiles = nullptr;
    /// Every line logged, at any level.
    std::vector<std::string> LogLines;

private:
    [[noreturn]] void Abort(std::string_view reason);
    /// Runs a command, and adds the game's state to its failure.
    void Do(const std::function<void()>& command);

    std::string _screenshotFolder;
    std::vector<std::string> _errors;
    Log::Listener _listener;
    std::optional<drive::Driver> _driver;
};

}  // namespace orvalin
