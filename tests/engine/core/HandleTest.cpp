/*
 * Checks that a handle tells two objects apart even when the second is built at the address of the
 * first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Handle.hpp"

namespace orvalin {
namespace {

struct Thing : Tracked {
    int Value = 0;
};
struct SpecialThing : Thing {};

TEST(HandleTest, StaysAbsentWhenAnotherTakesTheSameMemoryAndSlot) {
    std::optional<SpecialThing> place(std::in_place);
    const Handle<SpecialThing> special = *place;
    const Handle<Thing> old = special;
    EXPECT_EQ(old.Get(), &*place);

    // Destroys the first object and builds another in the same storage, so a comparison of
    // addresses alone would take `old` for alive.
    place.emplace();
    EXPECT_FALSE(old);
    EXPECT_TRUE(old == Handle<Thing>());
    EXPECT_FALSE(old == Handle<Thing>(*place));
    EXPECT_THROW(old->Value = 1, std::logic_error);
}

}  // namespace
}  // namespace orvalin
