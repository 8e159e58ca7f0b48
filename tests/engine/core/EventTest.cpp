/*
 * Raises an event whose listeners throw, share an owner and replace the list mid-raise, then
 * checks what was heard and which errors were collected.
 */
#include "engine/core/Event.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ListenersMayFailOrChangeTheListWhileItIsRaised) {
    Event<char> event;
    std::string heard;
    event.Add(&heard, [&](char) { heard += "replaced"; });
    event.Add([](char) { throw std::runtime_error("broken"); });
    event.Add(&heard, [&](char letter) {
        // The next line still reads `heard` through this closure, so a running listener has to
        // outlive its own removal from the list.
        event.Set([&](char next) { heard += {next, next}; });
        heard += letter;
    });
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "abb");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace orvalin
