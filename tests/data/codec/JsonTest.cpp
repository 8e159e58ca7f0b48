/*
 * Checks the JSON codec through one small recursive record: the text it writes, the numbers it
 * accepts, how it treats null, and what it refuses. Sample names its fields in Fields, so the
 * names and their order there decide the expected texts.
 */
#include <gmock/gmock.h>

#include "data/codec/Json.hpp"

namespace orvalin::data {
namespace {

struct Sample {
    // Starts at 7 rather than 0, so that a refused number can be told from one decoded as zero.
    int Number = 7;
    std::string Text;
    std::vector<Sample> Children;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"number", self.Number}, Named{"text", self.Text}, Named{"children", self.Children});
    }
};

TEST(JsonTest, WritesFieldsInOrderAndMendsBrokenText) {
    EXPECT_EQ(Json::Encode(Sample{1, "a\xFF", {{}}}),
              R"({"number":1,"text":"a�","children":[{"number":7,"text":"","children":[]}]})");
}

TEST(JsonTest, KeepsTheDefaultOfANumberThatDoesNotFit) {
    const std::pair<std::string, int> cases[] = {
        {"-3", -3},  {"\"12\"", 12}, {"5.0", 5},   {"5.5", 7},        {"\"12x\"", 7},
        {"null", 7}, {"[1]", 7},     {"1e300", 7}, {"2147483648", 7}, {"18446744073709551615", 7}};
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Json::Decode<Sample>("{\"number\":" + json + "}").Number, expected) << json;
    }
}

TEST(JsonTest, ReadsNullListsTextsAndEntriesAsEmpty) {
    const auto sample = Json::Decode<Sample>(R"({"text":null,"other":1,"children":[null,{"children":null}]})");
    EXPECT_EQ(sample.Text, "");
    ASSERT_EQ(sample.Children.size(), 2u);
    EXPECT_THAT(sample.Children[1].Children, testing::IsEmpty());
}

TEST(JsonTest, RefusesWhatIsNoObjectOfASaneDepth) {
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "{", "{} x", "{\"a\":1e999}", deep}) {
        EXPECT_FALSE(Json::TryDecode<Sample>(text)) << text.substr(0, 20);
    }
    // The hundred brackets stand inside a text, after an escaped quote, so they must not count as
    // nesting, and the escape must not end the text early.
    EXPECT_TRUE(Json::TryDecode<Sample>(R"({"text":"\")" + std::string(100, '[') + "\"}"));
}

}  // namespace
}  // namespace orvalin::data
