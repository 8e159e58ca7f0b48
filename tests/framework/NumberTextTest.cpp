#include <gtest/gtest.h>

#include "framework/text/NumberText.hpp"

namespace orvalin::framework {
namespace {

using enum SystemLanguage;

TEST(NumberTextTest, GroupsThousandsAsEachLanguageDoes) {
    const struct {
        std::int64_t Value;
        SystemLanguage Language;
        const char* Text;
    } cases[] = {
        {0, English, "0"},          {999, German, "999"},    {1300, English, "1,300"},
        {1629, Korean, "1,629"},    {1300, Dutch, "1.300"},  {1234567, Vietnamese, "1.234.567"},
        {1300, Spanish, "1.300"},   {1300, French, "1 300"}, {1000000, Russian, "1 000 000"},
        {-1300, English, "-1,300"}, {-999, English, "-999"},
    };
    for (const auto& [value, language, text] : cases) {
        EXPECT_EQ(NumberText(value, language), text) << value << " in " << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace orvalin::framework
