#pragma once

#include <array>
#include <cstdint>

#include "data/save/UserData.hpp"
#include "flows/FlowTest.hpp"

namespace orvalin {

/// For the tests of the rewards, which count what a player has gained.
class RewardFlowTest : public FlowTest {
protected:
    /// The gold, and then the four game items, beyond what a new player has.
    using Gains = std::array<std::int64_t, 5>;

    static constexpr int kStartingGold = 200;
    static constexpr double kDaySeconds = 86'400;

    static data::PackedServiceData& Service() { return data::UserData::Instance().Service(); }

    static Gains Gained() {
        const data::UserData& user = data::UserData::Instance();
        const auto more = [&](const char* id) { return user.GameItemQuantity(id) - Constant::GameItemAppStartCount; };
        return {user.Gold() - kStartingGold, more("ITM001"), more("ITM002"), more("ITM003"), more("ITM004")};
    }

    /// Kills the game, and starts it again that much later.
    void ComeBackAfter(double seconds) {
        Game().AdvanceClock(seconds);
        Start();
        Ready();
    }

    /// Lets the coins land, and then looks at the counter.
    void ExpectCounterUpToDate() {
        Game().Wait(2);
        EXPECT_THAT(State().Texts, testing::Contains(std::to_string(State().Gold)));
    }
};

}  // namespace orvalin
