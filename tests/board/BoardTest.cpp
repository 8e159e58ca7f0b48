/*
 * Sets up the board that the board tests share and drives it for them: Start turns a layout into a
 * stage map, Launch, RunFor and Undo play it, and At and HitPointsAt look cells up. Logged errors
 * gather in _errors on the way, and the destructor fails the test if some are still there.
 */
#include "BoardTest.hpp"

#include "data/constant/Layout.hpp"

namespace orvalin::board {

data::StageMapData MapOf(const Layout& layout) {
    int rowCount = Constant::GameGridScreenYCount;
    for (const Placed& brick : layout)
        rowCount = std::max(rowCount, brick.Row + content::FootprintOf(brick.What).Height);

    data::StageMapData map{.StageID = "test", .TheBlockDatas = {Constant::GameGridXCount, rowCount}};
    for (const Placed& brick : layout) {
        // The map is keyed by a brick's own cell, so of two bricks given the same cell only the
        // later one stays.
        map.TheBlockDatas(brick.Column, brick.Row) = {.DataID = content::IdOf(brick.What),
                                                      .DataObjectIndex = ToGridCoord({brick.Column, brick.Row}),
                                                      .HorzIndex = brick.Column,
                                                      .VertIndex = brick.Row,
                                                      .HealthPoint = brick.HitPoints};
    }
    return map;
}

BoardTest::BoardTest()
    : _listener([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
    Log::SetThreshold(Log::Level::Off);
    Restart({.HasEffects = true});
}

BoardTest::~BoardTest() {
    // The board goes first, so that errors from its teardown are still counted.
    Board.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void BoardTest::Restart(harness::HeadlessBoard::Options options) {
    // This destroys the previous board first, so references into it are dead from here on.
    Board.emplace(std::move(options));
    BoardServices::Install(std::make_unique<RecordingServices>());
}

void BoardTest::Start(const Layout& layout, int ballCount) {
    Stage.BallCount = ballCount;
    // A fatal assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Board->StartMap(MapOf(layout), Stage));
}

void BoardTest::SelectBall(const std::string& id) {
    User().Personal().SetSelectedBallID(id);
    Game().ChangeSelectBall();
}

ObjectBall& BoardTest::Launch(float degrees) {
    Board->Shoot(degrees);
    Board->RunUntil([this] { return !World().AllBalls.empty(); });
    // If the wait ended without a ball, at throws instead of giving a bad reference.
    return *World().AllBalls.at(0);
}

void BoardTest::RunFor(float seconds) {
    // Rounded up: 1 second in frames of 0.07 is 14.3, so 15 frames run.
    Board->Frames(static_cast<int>(std::ceil(seconds / Board->FrameSeconds)));
}

void BoardTest::Undo() {
    Game().IsUndoProcessing = true;
    Game().UndoTurn(true);
    RunFor(1);
    EXPECT_FALSE(Board->IsTurnReady());
    Game().IsUndoProcessing = false;
    Game().UndoTurn(false);
    EXPECT_TRUE(Board->WaitUntilReady());
}

ReflectType BoardTest::Touch(int column, int row) {
    const ObjectBall ball;
    return Handle(At(column, row))->OnTriggerBall(ball);
}

ObjectBrick* BoardTest::At(int column, int row) {
    for (const auto& brick : World().AllBricks) {
        // A 2x2 brick placed at column 2, row 5 answers to that cell and not to column 3.
        if (brick && !brick->IsDestroying && brick->Cell() == data::GridCoordinate{column, row}) return brick.Get();
    }
    return nullptr;
}

int BoardTest::HitPointsAt(int column, int row) {
    const ObjectBrick* brick = At(column, row);
    return brick ? brick->HealthPoint : 0;
}

std::vector<ObjectBrick*> BoardTest::BricksOf(std::string_view dataID) {
    std::vector<ObjectBrick*> found;
    for (const auto& brick : World().AllBricks) {
        if (brick && !brick->IsDestroying && brick->DataID() == dataID) found.push_back(brick.Get());
    }
    return found;
}

}  // namespace orvalin::board
