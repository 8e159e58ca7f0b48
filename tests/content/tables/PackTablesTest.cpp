/*
 * Packs or reads small TOML tables written to a temporary folder and checks the resulting data or
 * the error. The fixture starts from one valid text file and a copy of the shipped tables, and a
 * test then replaces a single file, so a failure can be traced to that file. Errors are compared
 * by line and by part of their reason, and so the layout of the TOML strings, including their line
 * breaks, is part of each test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"
#include "content/tables/BrickTable.hpp"
#include "content/tables/PackTables.hpp"
#include "content/tables/TextTable.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/tables/LocalizationKeywordMapper.hpp"

namespace orvalin::content {
namespace {

namespace fs = std::filesystem;

/// A key on line 1 and its 14 texts, from English on line 2 to Vietnamese on line 15.
std::string TextKey(const std::string& key, const std::string& text, const std::string& lastLine = "") {
    // The texts follow the mapper's order, on which the line numbers expected below depend. A
    // `lastLine` takes the place of the whole 'vi' line, so it can also be a comment that leaves
    // the language out.
    std::string toml = "[" + key + "]\n";
    for (const auto& [keyword, language] : data::LocalizationKeywordMapper::LanguageByKeyword) {
        // Braces in `text` are copied as they are, since only the format string is interpreted:
        // for "de" and " {0}" this gives de = "de {0}".
        toml += keyword == "vi" && !lastLine.empty() ? lastLine : fmt::format("{0} = \"{0}{1}\"", keyword, text);
        toml += '\n';
    }
    return toml;
}

/// Works on a copy of the game's tables.
class PackTablesTest : public testing::Test {
protected:
    PackTablesTest() { Reset(); }
    ~PackTablesTest() override { fs::remove_all(_assets); }

    // The old folder has to go first, because fs::copy fails on files that are already there. The
    // text is written before the copy since fs::copy creates just the last folder of its target,
    // not the ones above it. That text is valid on purpose, with placeholders out of order, a
    // doubled brace and a number format.
    void Reset() {
        fs::remove_all(_assets);
        WriteText(_assets / "texts/a.toml", TextKey("FIRST", " {1} {{ {0:N0}"));
        fs::copy(fs::path(ORVALIN_ASSETS) / "tables", _assets / "tables");
    }

    // The process ID keeps tests that run at the same time in separate processes from deleting
    // each other's folder.
    const fs::path _assets = fs::path(testing::TempDir()) / ("orvalin-tables-" + std::to_string(getpid()));
};

TEST_F(PackTablesTest, TextsOfAllFilesAreKeptUnderTheirLanguage) {
    // The Vietnamese text swaps its placeholders, which is allowed: languages must share the same
    // ones but may order them differently.
    WriteText(_assets / "texts/b.toml", TextKey("SECOND", " {0} {1}", "vi = '{1} {0}'"));
    const auto texts = ReadTexts(_assets / "texts").LocalizationDataDict;
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.At("SECOND").Text.At(framework::SystemLanguage{9}), "de {0} {1}");
}

TEST_F(PackTablesTest, BrickKindsGetTheirNumbers) {
    // These IDs come from the shipped table, so giving one of them another size, action or item
    // there breaks this test.
    const data::BlockDataCollection bricks = ReadBricks(_assets / "tables/bricks.toml");
    EXPECT_EQ(bricks.At("BLK011").BigTypeInt, 23);
    EXPECT_EQ(bricks.At("BLK016").ActionTypeInt, Constant::BrickActionTypeSteel);
    EXPECT_EQ(bricks.At("BLK018").ActionTypeInt, Constant::BrickActionTypeVBomb);
    EXPECT_EQ(bricks.At("BLK032").ItemTypeInt, Constant::BrickItemTypePLaser);
    EXPECT_EQ(bricks.At("BLK034").ItemTypeInt, Constant::BrickItemTypeWarpEnter);
    EXPECT_EQ(bricks.At("BLK041").ItemTypeInt, Constant::BrickItemTypeExtraBall5);
    EXPECT_EQ(bricks.At("BLK044").ActionTypeInt, Constant::BrickActionTypeCoin);
    EXPECT_EQ(bricks.At("BLK049").ItemTypeInt, Constant::BrickItemTypeMana);
}

TEST_F(PackTablesTest, BadContentIsRefusedWithItsFileLineAndReason) {
    const std::string brick = "[[brick]]\nid = 'A'\n";
    const std::string pack = "[[product]]\nid = 'A'\ngives = 'Pack'\n";
    const struct {
        std::string File, Text;
        int Line;
        std::string Reason;
    } cases[] = {
        {"texts/b.toml", "\n" + TextKey("B", "", "#"), 2, "no text in 'vi'"},
        {"texts/b.toml", TextKey("B", "", "vi = ''"), 15, "must be a text"},
        {"texts/b.toml", TextKey("B", "") + "nl = 'x'", 16, "unknown language 'nl'"},
        {"texts/b.toml", TextKey("B", "{0}", "vi = '{1}'"), 15, "other placeholders"},
        {"texts/b.toml", TextKey("B", "{0}", "vi = '{0'"), 15, "brace"},
        {"texts/b.toml", "\n\n" + TextKey("FIRST", ""), 3, "already in a.toml"},
        {"texts/b.toml", TextKey("B", "") + TextKey("B", ""), 16, "redefine"},
        {"tables/bricks.toml", brick + brick, 4, "used twice"},
        {"tables/bricks.toml", brick + "tinnted = true", 3, "unknown key"},
        {"tables/bricks.toml", brick + "size = '2'", 3, "columns by rows"},
        {"tables/bricks.toml", brick + "action = 'dance'", 3, "one of shield"},
        {"tables/bricks.toml", brick + "extra_balls = 6", 3, "at most five"},
        {"tables/bricks.toml", brick + "item = 'fan'", 2, "plain brick"},
        {"tables/bricks.toml", brick + "help = { list = 'tools', place = 1 }", 3, "one of solid, items"},
        {"tables/bricks.toml", brick + "help = { list = 'items', place = 0 }", 3, "at least 1"},
        {"tables/bricks.toml", brick + "help = { list = 'items', palce = 1 }", 3, "unknown key"},
        {"tables/bricks.toml",
         brick + "help = { list = 'items', place = 2 }\n[[brick]]\nid = 'B'\nhelp = { list = 'items', place = 2 }", 6,
         "another kind has place 2 in the list 'items'"},
        {"tables/bricks.toml", brick, 1, "'look' must be a table"},
        {"tables/bricks.toml", brick + "look = { form = 'square' }", 3, "form 'square' needs 'tint'"},
        {"tables/bricks.toml", brick + "look = { form = 'round', tint = '#000000' }", 3, "form 'round' has no 'tint'"},
        {"tables/bricks.toml", brick + "look = { form = 'square', tint = 'red' }", 3, "not a colour"},
        {"tables/bricks.toml", brick + "look = { form = 'extra-balls' }", 3, "needs 'extra_balls'"},
        {"tables/colors.toml", "[[group]]\nid = 'A'\nlevels = ['#000000']", 3, "five colours"},
        {"tables/colors.toml", "[[group]]\nid = 'A'\nlevels = ['#00000G', '', '', '', '']", 3, "not a colour"},
        {"tables/balls.toml", "[[ball]]\nid = 'A'\nsprite = 's'\nprice = 1\nsize = 17", 5, "at least 18"},
        {"tables/products.toml", pack + "contents = { ITM009 = 1 }", 4, "neither gold nor an item"},
        {"tables/products.toml", pack + "contents = { gold = 1 }\ncosts = 'Cash'", 1, "'price'"},
        {"tables/daily_rewards.toml", "[[day]]\nid = 'A'\ncontents = { gold = 1 }", 0, "seven days"},
        {"tables/settings.toml", "min_shooting_angle = 5\nstar_reward_stars = 0", 2, "at least 1"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.Reason);
        // Without a fresh folder, the bad file of one case would still be there in the next and
        // could be refused in its place.
        Reset();
        WriteText(_assets / bad.File, bad.Text);
        try {
            PackTables(_assets, _assets / "out");
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "was packed";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File, _assets / bad.File);
            EXPECT_EQ(error.Line, bad.Line);
            EXPECT_THAT(error.Reason, testing::HasSubstr(bad.Reason));
        }
    }
}

TEST_F(PackTablesTest, MapSymbolsAreSingleWordsThatNameOneKindEach) {
    const std::vector<BrickSymbol> shipped = ReadBrickSymbols(_assets / "tables/bricks.toml");
    ASSERT_FALSE(shipped.empty());
    // The first kind is the plain brick. It has no symbol because a map shows it by its hit
    // points, and giving it one is the first bad case below.
    EXPECT_EQ(shipped.front().Number, 1);
    EXPECT_EQ(shipped.front().Symbol, "");
    EXPECT_THAT(shipped, testing::Contains(testing::AllOf(testing::Field(&BrickSymbol::Number, 15),
                                                          testing::Field(&BrickSymbol::Symbol, "AS"))));

    const std::string plain = "[[brick]]\nid = 'BLK001'\n";
    const auto kind = [](int number, const std::string& symbol) {
        // The number is padded to three digits, so 2 gives BLK002.
        return fmt::format("[[brick]]\nid = 'BLK{:03}'\nsymbol = '{}'\n", number, symbol);
    };
    const struct {
        std::string Text;
        int Line;
        std::string Reason;
    } cases[] = {
        {plain + "symbol = 'P'", 3, "written as its hit points"},
        {plain + kind(2, "S") + kind(3, "S"), 8, "used twice"},
        {plain + kind(2, "(1"), 5, "cannot stand in a map"},
        {plain + kind(2, "a b"), 5, "cannot stand in a map"},
        {plain + kind(2, "S@"), 5, "cannot stand in a map"},
        {plain + kind(2, "="), 5, "cannot stand in a map"},
        {plain + "[[brick]]\nid = 'X13'\nsymbol = 'S'", 4, "an ID like"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.Text);
        // No reset is needed here: this file is the only one read, and each case overwrites it.
        WriteText(_assets / "tables/bricks.toml", bad.Text);
        try {
            ReadBrickSymbols(_assets / "tables/bricks.toml");
            ADD_FAILURE() << "was read";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.Line, bad.Line);
            EXPECT_THAT(error.Reason, testing::HasSubstr(bad.Reason));
        }
    }
}

}  // namespace
}  // namespace orvalin::content
