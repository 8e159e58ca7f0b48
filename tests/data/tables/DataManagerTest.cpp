/*
 * Checks what the data manager makes of its tables at a start: the shop lists, the colours, the
 * stages and its answer to damaged data. A test overrides a table's bytes, restarts, and lets
 * Tables() read them again. Damage the game can't live with ends the start with a FatalError that
 * names the table; lesser damage is mended or skipped and leaves an error line for TakeErrors().
 * The stage rows follow the A/B group, which takes effect when a save is loaded.
 */
#include <gmock/gmock.h>

#include "../DataTest.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/LocalizationKeywordMapper.hpp"

namespace orvalin::data {
namespace {

using framework::SystemLanguage;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public DataTest {
protected:
    // Joins the IDs in row order with single spaces, so one string comparison checks content,
    // count and order together; no rows give an empty string.
    static std::string IDs(const auto& rows) {
        std::string ids;
        for (const auto& row : rows) ids += (ids.empty() ? "" : " ") + row.ID;
        return ids;
    }

    /// The line with which a fresh start stops, or nothing when it doesn't.
    std::string LineOfAFreshStart() {
        // The tables must be read anew, or damage put in place after an earlier read would go
        // unnoticed.
        Restart();
        try {
            Tables();
        } catch (const FatalError& failure) {
            return failure.what();
        }
        return "";
    }
};

using PackagedTablesTest = EngineTest;

TEST_F(PackagedTablesTest, EveryTableLoadsAndEveryBallHasItsPicture) {
    DataManager& tables = DataManager::Instance();
    for (int group : {0, 1}) {
        tables.OnChangeABTestingStageInfo(group);
        EXPECT_FALSE(tables.RawStageDataCollection.DataArray.empty());
    }
    EXPECT_NE(tables.RawInfinityStageDataCollection.FindByTurn(0), nullptr);
    ASSERT_EQ(tables.RawBallDataCollection.DataArray.size(), 12u);
    for (const BallData& ball : tables.RawBallDataCollection.DataArray)
        EXPECT_NE(tables.BallSprite(ball.ID), nullptr) << ball.ID;
}

TEST_F(DataManagerTest, ProductsAndItemsLieWhereTheShopLooksForThem) {
    const MarketDataCollection& market = Tables().RawMarketDataCollection;
    EXPECT_EQ(IDs(market.GoldTypeArray), "SHOP01 SHOP02 SHOP03 SHOP04 SHOP05");
    EXPECT_EQ(IDs(market.PackageTypeArray), "SHOP06 SHOP07 SHOP08 SHOP10 SHOP14");
    EXPECT_EQ(IDs(market.NoADTypeArray), "SHOP09");
    EXPECT_EQ(IDs(market.SubscriptionTypeArray), "SHOP11 SHOP12 SHOP13");
    EXPECT_EQ(market.GoldTypeArray[0].CostType, ShopType::Ad);
    // PackageDataIndex is a position within PackageTypeArray, not within the whole market table:
    // SHOP10 stands at 3 there, after SHOP06, SHOP07 and SHOP08.
    EXPECT_EQ(market.PackageTypeArray.at(market.At("SHOP10").PackageDataIndex).ID, "SHOP10");
    EXPECT_EQ(IDs(Tables().RawItemDataCollection.InventoryArray), "ITM001 ITM002 ITM003 ITM004");
}

TEST_F(DataManagerTest, BundlesAreParsedInTheirWrittenOrder) {
    using testing::Key;
    EXPECT_THAT(Tables().ProductContents("SHOP06"),
                ElementsAre(Key("gold"), Key("ITM001"), Key("ITM002"), Key("ITM003"), Key("ITM004")));
    EXPECT_THAT(Tables().ProductContents("SHOP11"), ElementsAre(Key("gold")));
    EXPECT_TRUE(Tables().ProductContents("SHOP02").empty());
    EXPECT_TRUE(Tables().RawMarketDataCollection.At("SHOP06").CustomDataHashtable.empty());
    for (const auto& day : Tables().RawDailyRewardDataCollection.DataArray)
        EXPECT_EQ(day.CustomDataHashtable.size(), 1u);

    for (const char* json : {"", "[1]", R"({"gold":"1"})", R"({"gold":1e30})"}) {
        EXPECT_THROW(ParseRewardBundle(json), DecodeError) << json;
    }
}

TEST_F(DataManagerTest, EachFifthOfTheHitPointsHasItsColour) {
    const Color levels[] = {Color::Hex(0x12A98C), Color::Hex(0x2A8AE0), Color::Hex(0x7B5BE8), Color::Hex(0xDF4687),
                            Color::Hex(0xEC6C28)};
    // Each row is current, max and expected level. The upper edge belongs to the lower fifth: 20
    // of 100 is still level 0, 21 is level 1. Values outside the range are clamped, 150 to level 4
    // and -5 to level 0, and a max of zero gives the last colour.
    const int cases[][3] = {{0, 100, 0},  {20, 100, 0}, {21, 100, 1},  {40, 100, 1},  {60, 100, 2}, {61, 100, 3},
                            {80, 100, 3}, {81, 100, 4}, {100, 100, 4}, {150, 100, 4}, {-5, 100, 0}, {0, 0, 4}};
    for (const auto& [current, max, level] : cases) {
        EXPECT_EQ(Tables().GetNormalizedColor(0, current, max), levels[level]) << current << " of " << max;
    }
    EXPECT_THROW(Tables().GetNormalizedColor(99, 1, 1), std::out_of_range);
}

// The early block still holds at turn 9, the late one begins at 10 and has ended by 20; a turn
// outside both gives null, not the nearest block.
TEST_F(DataManagerTest, EndlessBlocksAreFoundByTurnsCountedFromZero) {
    InfinityStageDataCollection& blocks = Tables().RawInfinityStageDataCollection;
    EXPECT_EQ(blocks.FindByTurn(0), blocks.Find("early"));
    EXPECT_EQ(blocks.FindByTurn(9), blocks.Find("early"));
    EXPECT_EQ(blocks.FindByTurn(10), &blocks.At("late"));
    EXPECT_EQ(blocks.FindByTurn(-1), nullptr);
    EXPECT_EQ(blocks.FindByTurn(20), nullptr);
}

TEST_F(DataManagerTest, StagesFollowTheGroupOfTheLoadedSave) {
    // Writing the group into the save changes nothing yet: stage A1 is still found. Loading the
    // save, here its own packed bytes, is what moves the tables to group B.
    User().SetLogValue(Constant::InventoryItemLogID_ABTestingIndex, 1);
    EXPECT_TRUE(Tables().RawStageDataCollection.Find("A1"));
    User().LoadRawDataExternal(User().GetThePackedUserData());
    EXPECT_TRUE(Tables().RawStageDataCollection.Find("B1"));
    EXPECT_EQ(User().GetAppFullVersion(), "1.0.0_B");

    EXPECT_THROW(Tables().OnChangeABTestingStageInfo(2), std::out_of_range);
    EXPECT_EQ(IDs(Tables().RawStageDataCollection.DataArray), "B1");
}

TEST_F(DataManagerTest, ASaveThatNamesNoGroupKeepsTheStagesInPlay) {
    PackedUserData unnamed = User().ThePackedUserData;
    // The log entry is removed, not set to zero, because zero is itself a valid group, A.
    std::erase_if(unnamed.ThePackedUserUnifiedInventory->UnifiedInventoryDict[UnifiedInventoryItemType::Log],
                  [](const auto& item) { return item.ID == Constant::InventoryItemLogID_ABTestingIndex; });
    const Bytes blob = PackedEncoding::Encode(unnamed);
    // Each round first loads a save that names the group, then the one that names none. Trying
    // both groups shows that the one in play is kept, rather than a default that happens to match.
    for (const int group : {1, 0}) {
        User().SetLogValue(Constant::InventoryItemLogID_ABTestingIndex, group);
        User().LoadRawDataExternal(User().GetThePackedUserData());
        User().LoadRawDataExternal(blob);
        EXPECT_EQ(IDs(Tables().RawStageDataCollection.DataArray), group == 1 ? "B1" : "A1");
        EXPECT_EQ(User().IsGroupB(), group == 1);
    }
}

TEST_F(DataManagerTest, ADamagedTableThatTheGameNeedsStopsTheStartWithALineThatNamesIt) {
    const Bytes noRows{0x91, 0x90}, noTexts{0x92, 0xc0, 0x80};
    // The second row's DataIndex matches its position, so the repeated ID is what must stop the
    // start.
    const Bytes twice = PackedEncoding::Encode(BallDataCollection{{{.ID = "twice"}, {.DataIndex = 1, .ID = "twice"}}});
    MarketDataCollection unreadablePack = Tables().RawMarketDataCollection;
    // The key has no quotes, so the table itself decodes but the JSON inside this row doesn't.
    unreadablePack.PackageTypeArray.at(0).CustomData = "{gold: 1}";

    std::vector<std::pair<std::string, Bytes>> cases{{TableNames::kBalls, twice},
                                                     {TableNames::kMarket, PackedEncoding::Encode(unreadablePack)},
                                                     {TableNames::kLocalization, noTexts}};
    for (const char* table : {TableNames::kBlocks, TableNames::kBlockColors, TableNames::kBalls, TableNames::kSettings,
                              TableNames::kStages[0], TableNames::kMarket, TableNames::kItems,
                              TableNames::kLocalization, TableNames::kDailyRewards}) {
        const Bytes whole = Resources::Instance().LoadBytes(table).value();
        cases.emplace_back(table, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
        cases.emplace_back(table, Bytes{});
        cases.emplace_back(table, Bytes(AsBytes("not a table").begin(), AsBytes("not a table").end()));
        // As string_views the names are compared by their text, where == on the plain pointers
        // would compare addresses.
        if (table != std::string_view(TableNames::kSettings) && table != std::string_view(TableNames::kLocalization))
            cases.emplace_back(table, noRows);
    }

    for (const auto& [table, damaged] : cases) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", table, damaged.size()));
        // The good bytes must be read before the override hides them. Putting them back and
        // restarting at the end of the round keeps one case's damage out of the next.
        const Bytes whole = Resources::Instance().LoadBytes(table).value();
        OverrideBytes(table, damaged);
        EXPECT_THAT(LineOfAFreshStart(), AllOf(HasSubstr(table), HasSubstr("install the game again")));
        OverrideBytes(table, whole);
        Restart();
    }
}

TEST_F(DataManagerTest, ARowWithAnUnknownPictureIsNamedAndShowsTheDefaultBall) {
    BallDataCollection balls = Tables().RawBallDataCollection;
    const std::string defaultPicture = balls.DataArray.at(0).SpritePath;
    balls.DataArray.at(3).SpritePath = "Nowhere/None";
    ItemDataCollection items = Tables().RawItemDataCollection;
    items.DataArray.at(1).SpritePath = "";
    OverrideTable(TableNames::kBalls, balls);
    OverrideTable(TableNames::kItems, items);
    Restart();

    EXPECT_EQ(Tables().RawBallDataCollection.At("BAL004").SpritePath, defaultPicture);
    EXPECT_NE(Tables().BallSprite("BAL004"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Tables/Balls, row 3 (BAL004)"), HasSubstr("Nowhere/None")),
                                          HasSubstr("Tables/Items, row 1 (ITM002)")));
}

TEST_F(DataManagerTest, WithoutTheDefaultBallOrItsPictureTheStartStops) {
    const BallDataCollection packaged = Tables().RawBallDataCollection;
    BallDataCollection unseen = packaged, renamed = packaged;
    unseen.DataArray.at(0).SpritePath = "Nowhere/None";
    // The second ball loses its picture too, yet the message names row 0: the start stops at the
    // default ball, which has nothing to fall back on.
    unseen.DataArray.at(1).SpritePath = "Nowhere/None";
    renamed.DataArray.at(0).ID = "BAL000";
    // std::pair{...} decays the literals to const char*, so both pairs have one type although the
    // texts differ in length; the braced list needs that.
    for (const auto& [balls, line] : {std::pair{unseen, "Tables/Balls, row 0 (BAL001): there is no picture"},
                                      std::pair{renamed, "Tables/Balls: there is no row BAL001"}}) {
        OverrideTable(TableNames::kBalls, balls);
        EXPECT_THAT(LineOfAFreshStart(), HasSubstr(line));
    }
}

TEST_F(DataManagerTest, TheGameGoesOnWithoutTheEndlessBlocksOrTheSecondGroupsStages) {
    OverrideBytes(TableNames::kInfinityStages, Bytes{});
    OverrideBytes(TableNames::kStages[1], Bytes{0x91, 0x90});
    Restart();
    EXPECT_TRUE(Tables().RawInfinityStageDataCollection.DataArray.empty());
    EXPECT_FALSE(Tables().RawDailyRewardDataCollection.DataArray.empty());
    EXPECT_FALSE(Tables().RawLocalizationDataCollection.LocalizationDataDict.empty());

    User().SetLogValue(Constant::InventoryItemLogID_ABTestingIndex, 1);
    User().LoadRawDataExternal(User().GetThePackedUserData());
    // Group 1 was asked for, but its table has no rows, so the stages and StageGroup() stay with
    // group 0.
    EXPECT_EQ(IDs(Tables().RawStageDataCollection.DataArray), "A1");
    EXPECT_EQ(Tables().StageGroup(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tables/InfinityStages"), HasSubstr("Tables/StagesB")));
}

TEST_F(DataManagerTest, ARowWhoseIndexIsNotItsPositionIsNamedAndSetRight) {
    // The index is corrected from the largest 32-bit int to 1, the row's position, so using it as
    // a subscript can't run off the array.
    OverrideTable(TableNames::kStages[0],
                  StageDataCollection{{{.DataIndex = 0, .ID = "A1"}, {.DataIndex = 2147483647, .ID = "A2"}}});
    EXPECT_EQ(Tables().RawStageDataCollection.At("A2").DataIndex, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Tables/StagesA"), HasSubstr("A2"))));
}

TEST_F(DataManagerTest, FontsArriveLaterAndAMissingOneLeavesItsSlotEmpty) {
    Resources& resources = Resources::Instance();
    const BuildLocalizationFontInfo& shared = DataManager::TheBuildLocalizationFontInfo[0];
    resources.AddFont(shared.ResourceOutputFontAssetPath, {"Some Face"});
    resources.AddMaterial(shared.ResourceMaterialPathNameOnly + " Shadow3", {});

    // This is a reference, so the checks before and after the frames look at the same dictionary
    // while it is being filled.
    const auto& fonts = Tables().LanguageFontMaterialsDict;
    for (const auto& [keyword, language] : LocalizationKeywordMapper::LanguageByKeyword) {
        EXPECT_EQ(fonts.at(language).FontAsset, nullptr) << keyword;
    }
    Frames(3);
    const LanguageFontMaterials& french = fonts.at(SystemLanguage::French);
    ASSERT_NE(french.FontAsset, nullptr);
    // The number in the material's name counts from one, so Shadow3 lands in slot 2; slot 0, for
    // which nothing was added, stays null.
    EXPECT_NE(french.Materials[2], nullptr);
    EXPECT_EQ(french.Materials[0], nullptr);
    EXPECT_EQ(fonts.at(SystemLanguage::Thai).FontAsset, nullptr);
    // French uses this asset too, but the reverse lookup holds one language for the shared font,
    // here Dutch.
    EXPECT_THAT(Tables().TMFontLanguagesDict, ElementsAre(testing::Pair(french.FontAsset, SystemLanguage::Dutch)));
}

}  // namespace
}  // namespace orvalin::data
