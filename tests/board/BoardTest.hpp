#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <vector>

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardServices.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "content/maps/Kind.hpp"
#include "data/save/UserData.hpp"
#include "harness/HeadlessBoard.hpp"

namespace orvalin::board {

using content::Kind;
using Outcome = harness::HeadlessBoard::Outcome;
using State = OVWorld::State;

/// Hit points that no test wears down.
inline constexpr int kTough = 1000000;

/// The collectibles that coin and mana bricks burst into, which no real map holds.
inline constexpr auto kLooseCoin = static_cast<Kind>(48);
inline constexpr auto kLooseMana = static_cast<Kind>(49);

struct Placed {
    Kind What;
    int Column;
    int Row;
    int HitPoints = 1;
};
using Layout = std::vector<Placed>;

/// Keeps a stage from being won, out of the way of most shots.
inline constexpr Placed kBystander{Kind::Plain, 0, 12, kTough};

/// At least as tall as the screen.
data::StageMapData MapOf(const Layout& layout);

struct RecordingServices : BoardServices {
    int BlockCount = 0;
    std::vector<StageReport> Reports;
    std::vector<std::string> Milestones;

    void SetPreventEmpty(bool isActive) override { BlockCount += isActive ? 1 : -1; }
    void ReportProgress(const StageReport& report) override { Reports.push_back(report); }
    void LogMilestone(const std::string& eventName) override { Milestones.push_back(eventName); }
};

/// A board with all its effects. An error in the log fails the test unless the test takes it.
class BoardTest : public testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    void Restart(harness::HeadlessBoard::Options options);

    /// Plays the layout as `Stage`, up to its first ready turn. The first volley leaves from under column 5.
    void Start(const Layout& layout, int ballCount = 1);
    void SelectBall(const std::string& id);

    /// Shoots, and runs until the first ball is out.
    ObjectBall& Launch(float degrees);
    void RunFor(float seconds);
    /// Undoes the volley as the HUD does, and runs to the ready turn.
    void Undo();
    /// Lets a ball reach the brick in that cell, without a volley.
    ReflectType Touch(int column, int row);

    GameManager& Game() { return Board->Game(); }
    OVWorld& World() { return Board->World(); }
    static data::UserData& User() { return data::UserData::Instance(); }
    static RecordingServices& Services() { return dynamic_cast<RecordingServices&>(BoardServices::Instance()); }

    /// The standing brick whose own cell that is, or null.
    ObjectBrick* At(int column, int row);
    /// 0 for an empty cell.
    int HitPointsAt(int column, int row);
    std::vector<ObjectBrick*> BricksOf(std::string_view dataID);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    data::StageData Stage{.ID = "stage0001", .Star2Score = 25, .Star3Score = 45};
    std::optional<harness::HeadlessBoard> Board;

private:
    std::vector<std::string> _errors;
    Log::Listener _listener;
};

}  // namespace orvalin::board
