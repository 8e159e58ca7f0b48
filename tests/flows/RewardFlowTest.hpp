#pragma once

#include "flows/FlowTest.hpp"
#include "framework/text/NumberText.hpp"

namespace orvalin {

/// For the tests of the rewards.
class RewardFlowTest : public FlowTest {
protected:
    static data::PackedServiceData& Service() { return User().Service(); }

    /// Kills the game, and starts it again that much later.
    void ComeBackAfter(double seconds) {
        Game().AdvanceClock(seconds);
        Start();
        Ready();
    }

    /// Lets the coins land, and then looks at the counter.
    void ExpectCounterUpToDate() {
        Game().Wait(2);
        EXPECT_THAT(State().Texts, testing::Contains(framework::NumberText(State().Gold)));
    }
};

}  // namespace orvalin
