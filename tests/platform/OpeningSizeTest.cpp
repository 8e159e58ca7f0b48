/*
 * Checks the window size worked out from a wanted screen and the room for it, with the proportions
 * kept.
 */
#include <gmock/gmock.h>

#include "platform/sdl/OpeningSize.hpp"

namespace orvalin::platform {
namespace {

TEST(OpeningSizeTest, AScreenSizeAskedForIsKeptWhereItFitsAndShrunkWhereItDoesNot) {
    constexpr struct {
        Vec2 Screen;
        Vec2 Room;
        bool GrowsToFit;
        Vec2 Opening;
    } kCases[] = {
        {{720, 1280}, {1684, 1420}, true, {799, 1420}},   {{1080, 2400}, {1684, 1420}, false, {639, 1420}},
        {{1080, 2400}, {1904, 1000}, false, {450, 1000}}, {{400, 800}, {1684, 1420}, false, {400, 800}},
        {{1420, 800}, {1420, 1420}, false, {1420, 800}},  {{1440, 800}, {1420, 1420}, false, {1420, 789}},
    };
    // The tighter side sets the scale: 1440 x 800 in a room 1420 wide shrinks by 1420 / 1440, and
    // 788.9 rounds to 789.
    for (const auto& [screen, room, growsToFit, opening] : kCases) {
        EXPECT_EQ(OpeningSize(screen, room, growsToFit), opening) << screen.x << " x " << screen.y;
    }
}

}  // namespace
}  // namespace orvalin::platform
