/*
 * Fires volleys of 50 balls at random boards and checks after each frame that no ball in flight is
 * somewhere it cannot be. For each volley the test draws a board, a fire point, a time scale and
 * frame times, then steps one frame at a time and puts the balls still out through FaultOf. A
 * closed row of tough bricks caps the board, so a ball above it must have gone through. The test's
 * own draws come from one generator with a fixed seed, so they repeat only while their order stays
 * the same.
 */
#include <cstdlib>
#include <random>

#include "BoardTest.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Layout.hpp"
#include "engine/physics/Collider.hpp"

namespace orvalin::board {
namespace {

constexpr int kSolidRow = 11;
// Slack for float rounding: a ball that just touches a surface has its centre one radius away, and
// that must not count as an overlap.
constexpr float kTolerance = 1e-3f;

// RandomLayout also closes the solid row with one of these per column, so a shape added here must
// be one cell wide.
constexpr std::array kShapes{Kind::Plain,    Kind::BottomLeft, Kind::BottomRight, Kind::TopLeft,
                             Kind::TopRight, Kind::Diamond,    Kind::Round};
constexpr std::array kOthers{Kind::Big2x1, Kind::Big1x2,  Kind::Big2x2,     Kind::Big2x3, Kind::Big3x3,  Kind::Steel,
                             Kind::Fan,    Kind::OneBall, Kind::RoundLaser, Kind::Coin,   Kind::Thunder, Kind::Shield};
/// The smallest, the largest, and a small and a large one that stray.
constexpr std::array kBalls{"BAL002", "BAL003", "BAL007", "BAL012"};

/// ORVALIN_SOAK=1 asks for the long run.
int BallsToFire() {
    const char* soak = std::getenv("ORVALIN_SOAK");
    return soak && std::string_view(soak) == "1" ? 100000 : 3000;
}

class BallSoakTest : public BoardTest {
protected:
    int Pick(std::size_t count) { return static_cast<int>(_random() % count); }
    // The 10001 steps run from 0 to 10000, so both ends can come up.
    float Between(float min, float max) { return Lerp(min, max, static_cast<float>(Pick(10001)) / 10000); }

    /// A closed row of one shape near the top, and a scatter of everything below it.
    Layout RandomLayout() {
        Layout layout;
        const Kind barrier = kShapes[Pick(kShapes.size())];
        for (int x = 0; x < Constant::GameGridXCount; ++x) layout.push_back({barrier, x, kSolidRow, kTough});

        std::set<GridCoord> taken;
        for (int tries = 10 + Pick(70); tries > 0; --tries) {
            const Kind kind = Pick(4) == 0 ? kOthers[Pick(kOthers.size())] : kShapes[Pick(kShapes.size())];
            const content::Footprint size = content::FootprintOf(kind);
            // The ranges keep the whole footprint on the board: a brick 3 high gets a bottom row
            // from 1 to 8, so its top row is at most 10, just under the solid row.
            const Placed brick{kind, Pick(Constant::GameGridXCount + 1 - size.Width), 1 + Pick(kSolidRow - size.Height),
                               Pick(2) == 0 ? kTough : 1 + Pick(20)};
            std::set<GridCoord> with = taken;
            for (int i = 0; i < size.Width * size.Height; ++i) {
                with.insert(ToGridCoord({brick.Column + i % size.Width, brick.Row + i / size.Width}));
            }
            // The set drops duplicates, so a 2x2 brick with one cell already taken adds 3 cells
            // instead of 4 and is left out. The try is spent all the same.
            if (with.size() != taken.size() + size.Width * size.Height) continue;
            taken = std::move(with);
            layout.push_back(brick);
        }
        return layout;
    }

    /// What is wrong with the place of a ball in flight, or null.
    const char* FaultOf(const ObjectBall& ball) {
        const Vec2 centre = ball.Object().Position();
        if (std::abs(centre.x) + ball.Radius > Constant::GameBoardXMidOffset + kTolerance) return "in a wall";
        if (centre.y < Game().BallStartPoint.y - Constant::GameGridSize / 2) return "below the bottom";
        if (centre.y > CellPosition({0, kSolidRow}).y + Constant::GameGridSize / 2) return "through the solid row";

        const Vec2 cell = (centre - CellPosition({0, 0})) / Constant::GameGridSize;
        // Rounding gives the cell that holds the centre, and only the brick found there is
        // measured.
        const ObjectBrick* brick =
            World().BrickAt({static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y))});
        if (!brick || brick->IsItem()) return nullptr;
        return Length(brick->TheCollider->ClosestPoint(centre) - centre) < ball.Radius - kTolerance ? "in a brick"
                                                                                                    : nullptr;
    }

private:
    std::mt19937 _random{7};
};

TEST_F(BallSoakTest, NoBallLeavesTheBoardOrCrossesASolidRowAndAllComeBack) {
    constexpr double kPatienceSeconds = 1800;
    Restart({.HasEffects = false});

    int fired = 0;
    int volley = 0;
    for (; fired < BallsToFire(); ++volley) {
        SCOPED_TRACE(volley);
        SelectBall(kBalls[volley % kBalls.size()]);
        // The last volley left its own random frame time here, and Start should not run with that.
        Board->FrameSeconds = Time::kMaxDelta;
        Start(RandomLayout(), 50);
        const float timeScale = Pick(4) == 0 ? 1 : Constant::GameSpeedUpScales.back();
        // A cap equal to the lower bound of the draw below gives about a quarter of the volleys
        // steady frames.
        const float longestFrame = Pick(4) == 0 ? 1.0f / Time::kFrameRate : Time::kMaxDelta;
        const float reach = Constant::GameBoardXMidOffset - Game().SelectedBallData.Radius();
        Game().BallFirePoint.x = Between(-reach, reach);

        BTBallShootingParam& shot = World().TheBTBallShootingParam;
        Board->Shoot(0);
        while (World().IsVolleyUnderWay()) {
            // Every ball gets a line of its own; some are the vertical and the diagonals, which hit corners exactly.
            shot.ShootingDir = Rotate(kUp, Pick(10) == 0 ? 45.0f * static_cast<float>(Pick(3) - 1) : Between(-85, 85));
            Time::SetScale(timeScale);
            Board->FrameSeconds = std::min(Between(1.0f / Time::kFrameRate, 0.07f), longestFrame);
            Board->Frames(1);

            ASSERT_LT(shot.ShootingRealElapsed, kPatienceSeconds) << "a ball is trapped";
            for (const auto& ball : World().AllBalls) {
                if (ball->TheState == ObjectBall::State::Return) continue;
                ASSERT_EQ(ball->TheState, ObjectBall::State::Shooting);
                ASSERT_STREQ(FaultOf(*ball), nullptr);
            }
        }
        // No ball may be lost or counted twice on its way back.
        ASSERT_EQ(shot.BallReturnCount, shot.BallShootingCount);
        fired += shot.BallShootingCount;
    }
    RecordProperty("balls", fired);
    RecordProperty("boards", volley);
}

}  // namespace
}  // namespace orvalin::board
