#include "BoardTest.hpp"

namespace orvalin::board {
namespace {

class DeterminismTest : public BoardTest {
protected:
    /// Every ball's place in every frame, and the board after every turn, of a game with much chance in it.
    std::vector<float> Trace(std::uint32_t seed) {
        Restart({.Seed = seed, .HasEffects = true});
        SelectBall("BAL010");
        Layout layout{{Kind::Fan, 3, 6}, {Kind::Thunder, 7, 6}, {Kind::Coin, 5, 7, 2}, {Kind::Mana, 1, 7, 2}};
        for (int x = 0; x < 11; ++x) layout.push_back({x % 2 == 0 ? Kind::Round : Kind::Diamond, x, 10, 30});
        Start(layout, 15);
        World().ExecuteGameItem(1);

        std::vector<float> trace;
        for (const float degrees : {-17.0f, 18.0f, 2.0f, -60.0f}) {
            Board->Shoot(degrees);
            Board->RunUntil([&] {
                for (const auto& ball : World().AllBalls) {
                    trace.insert(trace.end(), {ball->Object().Position().x, ball->Object().Position().y});
                }
                return Board->IsTurnReady();
            });
            for (const auto& brick : World().AllBricks) {
                trace.push_back(static_cast<float>(ToGridCoord(brick->Cell())));
                trace.push_back(static_cast<float>(brick->HealthPoint));
            }
            trace.push_back(static_cast<float>(World().Score));
        }
        return trace;
    }
};

TEST_F(DeterminismTest, TheSameSeedAndShotsGiveTheSameGame) {
    const std::vector<float> first = Trace(5);
    ASSERT_GT(first.size(), 5000U);
    EXPECT_TRUE(Trace(5) == first);
    EXPECT_FALSE(Trace(6) == first);
}

}  // namespace
}  // namespace orvalin::board
