#include <fmt/core.h>

#include <string_view>

#include "BoardTest.hpp"
#include "data/save/TextHash.hpp"

namespace orvalin::board {
namespace {

class DeterminismTest : public BoardTest {
protected:
    /// Every ball's place in every frame, and the board after every turn, of a game with much chance in it.
    std::vector<float> Trace(std::uint32_t seed, bool toTheEnd = false) {
        Restart({.Seed = seed, .HasEffects = true});
        SelectBall("BAL010");
        Layout layout{{Kind::Fan, 3, 6},     {Kind::Thunder, 7, 6},         {Kind::Coin, 5, 7, 2},
                      {Kind::Mana, 1, 7, 2}, {Kind::HorizontalLaser, 9, 9}, {Kind::VerticalLaser, 2, 9}};
        for (int x = 0; x < 11; ++x) layout.push_back({x % 2 == 0 ? Kind::Round : Kind::Diamond, x, 10, 30});
        Start(layout, 15);
        World().ExecuteGameItem(1);

        std::vector<float> trace;
        constexpr float kAngles[] = {-17.0f, 18.0f, 2.0f, -60.0f, 35.0f, -5.0f, 50.0f, -30.0f};
        const std::size_t turns = toTheEnd ? 40 : 4;
        for (std::size_t turn = 0; turn < turns && Board->Result() == Outcome::Playing; ++turn) {
            Board->Shoot(kAngles[turn % std::size(kAngles)]);
            Board->RunUntil([&] {
                for (const auto& ball : World().AllBalls) {
                    trace.insert(trace.end(), {ball->Object().Position().x, ball->Object().Position().y});
                }
                return Board->IsTurnReady() || Board->Result() != Outcome::Playing;
            });
            if (Board->Result() == Outcome::LastChanceOffered) Board->AnswerLastChance(false);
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

// The hash of a seeded game from its first shot to its end. A change that alters play on purpose brings its new hash
// along: copy it from this test's failure into the line below. Any other change must leave it as it is.
TEST_F(DeterminismTest, AWholeGamePlaysAsItAlwaysHas) {
    const std::vector<float> trace = Trace(5, true);
    EXPECT_NE(Board->Result(), Outcome::Playing);
    const std::string_view bytes(reinterpret_cast<const char*>(trace.data()), trace.size() * sizeof(float));
    EXPECT_EQ(fmt::format("0x{:08X}U", data::XxHash32(bytes, 0)), "0x09849F35U")
        << trace.size() << " numbers, " << World().TurnCount << " turns";
}

}  // namespace
}  // namespace orvalin::board
