/*
 * Plays up to forty games of at most twenty turns with random shots, items, undos and early
 * gathering, and checks the board's rules before each turn. PlayAnyhow makes the moves and waits
 * until the board is ready again; ExpectSoundBoard then inspects the bricks, the objective count
 * and the shared counters.
 */
#include <random>

#include "BoardTest.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::board {
namespace {

class RandomPlayTest : public BoardTest {
protected:
    // Gives 0 to count - 1; count must be above zero.
    int Pick(int count) { return static_cast<int>(_random() % count); }

    /// A turn with whatever helps and interruptions come to mind.
    void PlayAnyhow() {
        if (Pick(3) == 0) {
            World().ExecuteGameItem(Pick(4));
            RunFor(0.7f);
        }
        if (Pick(5) == 0) Game().SetImpactBallState();
        Board->Shoot(static_cast<float>(Pick(171) - 85));
        Board->Frames(Pick(3) == 0 ? Pick(3) : Pick(100));
        // Interruptions make sense only during a volley, so a board that is already done gets
        // none.
        if (World().IsVolleyUnderWay() && Pick(2) == 0) Pick(2) == 0 ? Undo() : World().GatherBalls();
        ASSERT_TRUE(Board->WaitUntilReady());
        if (Board->Result() == Outcome::LastChanceOffered) Board->AnswerLastChance(Pick(3) != 0);
    }

    void ExpectSoundBoard() {
        int objectives = 0;
        for (const auto& brick : World().AllBricks) {
            ASSERT_TRUE(brick);
            // A brick on its way out is still listed, but it no longer has to own its cell or
            // count as an objective.
            if (brick->IsDestroying) continue;
            EXPECT_EQ(brick, World().BrickAt(brick->Cell())) << "two bricks share a cell";
            if (brick->TheState == ObjectBrick::State::Ready) {
                EXPECT_NEAR(Length(brick->Object().Position() - CellPosition(brick->Cell())), 0, 1e-4);
            }
            objectives += IsObjective(brick->TheBlockData) ? 1 : 0;
        }
        const BTStageAppearanceParam& stage = World().TheBTStageAppearanceParam;
        // With 10 objectives and 4 destroyed, at least 6 must still stand, or the total could
        // never be reached.
        EXPECT_GE(objectives + stage.DestroyedObjectiveBlockCount, stage.TotalObjectiveBlockCount) << "cannot be won";
        EXPECT_EQ(Services().BlockCount, 0);
        EXPECT_EQ(Time::Scale(), 1);
    }

private:
    // The fixed seed repeats the same draws in every run.
    std::mt19937 _random{11};
};

TEST_F(RandomPlayTest, LeavesTheBoardSoundAtEveryReadyTurn) {
    Board->FrameSeconds = Time::kMaxDelta;
    const auto stageCount = static_cast<int>(data::DataManager::Instance().RawStageDataCollection.DataArray.size());
    for (int game = 0; game < 40 && !HasFailure(); ++game) {
        const int stageIndex = Pick(stageCount);
        SCOPED_TRACE(stageIndex);
        ASSERT_TRUE(game % 10 == 0 ? Board->StartEndless() : Board->StartStage(stageIndex));
        for (int turn = 0; turn < 20 && Board->Result() == Outcome::Playing; ++turn) {
            Board->Frames(1);
            ExpectSoundBoard();
            PlayAnyhow();
        }
    }
}

}  // namespace
}  // namespace orvalin::board
