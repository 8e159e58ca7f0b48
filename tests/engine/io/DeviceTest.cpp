/*
 * Feeds a virtual device malformed and well-formed addresses, and checks both the answer and the
 * record of what was opened.
 */
#include <gmock/gmock.h>

#include "engine/headless/VirtualDevice.hpp"

namespace orvalin {
namespace {

TEST(DeviceTest, OpensNothingButWebAddresses) {
    VirtualDevice device;
    for (const char* bad : {"", "example.org", "file:///etc/passwd", "--help", "http://", "https:///path", "http://a b",
                            "http://a\n", "javascript://x", " http://a", "http://:80/", "http://user@/"}) {
        EXPECT_FALSE(device.OpenUrl(bad)) << bad;
    }
    // An upper-case scheme, a bracketed host and an @ after the host are accepted. The exact
    // comparison below also proves that no refused address was recorded.
    const std::vector<std::string> good{"http://example.org", "HTTPS://example.org:8/a?b=c@#d", "http://[::1]/"};
    for (const std::string& url : good) EXPECT_TRUE(device.OpenUrl(url)) << url;
    EXPECT_EQ(device.OpenedUrls, good);
}

}  // namespace
}  // namespace orvalin
