#include <gtest/gtest.h>

#include "services/web/Requests.hpp"

namespace orvalin::services {
namespace {

TEST(RequestsTest, WithPortAddsOrReplacesThePort) {
    EXPECT_EQ(WithPort("https://example.org", 8088), "https://example.org:8088");
    EXPECT_EQ(WithPort("http://example.org:80/a:b", 8088), "http://example.org:8088/a:b");
    EXPECT_EQ(WithPort("http://[::1]", 8088), "http://[::1]:8088");
    EXPECT_EQ(WithPort("http://[::1]:80", 8088), "http://[::1]:8088");
    EXPECT_EQ(WithPort("http://user:word@example.org", 8088), "http://user:word@example.org:8088");
}

TEST(RequestsTest, AFormEscapesAllButUnreservedLetters) {
    EXPECT_EQ(FormPost("", {{"a b", "+/=&%"}, {"c", ""}, {"d", "é-_.~"}}).Body,
              "a%20b=%2B%2F%3D%26%25&c=&d=%C3%A9-_.~");
}

}  // namespace
}  // namespace orvalin::services
