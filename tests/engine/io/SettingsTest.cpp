/*
 * Checks that server addresses are read without trailing slashes, however many there are, so a
 * path can be appended with one slash of its own. An empty or unknown setting reads as an empty
 * address.
 */
#include "engine/io/Settings.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AServerAddressLosesTheSlashesAtItsEnd) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.org", "http://example.org"},
        {"http://example.org/", "http://example.org"},
        {"http://example.org/api//", "http://example.org/api"},
        {"", ""},
    };
    for (const auto& [written, read] : cases) {
        Settings::Instance().Set("servers.game", written);
        EXPECT_EQ(ServerAddress("servers.game"), read) << written;
    }
    EXPECT_EQ(ServerAddress("servers.unknown"), "");
}

}  // namespace
}  // namespace orvalin
