/*
 * Ticks a two-state tree over a small machine that logs its own steps, showing how the order of
 * the state list decides when a new state runs.
 */
#include <gtest/gtest.h>

#include "engine/core/BehaviourTree.hpp"

namespace orvalin {
namespace {

struct Machine {
    int TheState = 0;
    std::string Steps;

    void Root(float /*delta*/) { Steps += '|'; }
    void Toggle(float /*delta*/) {
        Steps += std::to_string(TheState);
        TheState = 1 - TheState;
    }
};

TEST(BehaviourTreeTest, AStateListedLaterRunsInTheSameTickAndAnEarlierOneInTheNext) {
    const auto tree =
        BehaviourTree<Machine>::OfStates<int>({{0, &Machine::Toggle}, {1, &Machine::Toggle}}, &Machine::Root);
    // Starting in 1, the first tick logs 1 and sets 0, which is listed earlier and so waits. The
    // second logs 0, sets 1 and runs that as well.
    Machine machine{1};
    tree.Tick(machine, 0);
    tree.Tick(machine, 0);
    EXPECT_EQ(machine.Steps, "|1|01");
}

}  // namespace
}  // namespace orvalin
