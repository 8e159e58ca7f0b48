/*
 * Checks how a user save is created, upgraded, repaired and refused, without files or the UserData
 * singleton. A test starts from what CreateUserSave makes, alters it in memory and usually sends
 * it through Reload, which encodes it and lets DecodeUserSave judge the bytes. The result is a
 * usable save or a DecodeError. The balls, the items, the device ID "dev" and the time 77 in the
 * context are what repairs draw on, so they turn up again in the expected values.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../codec/Hex.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserSaveFormat.hpp"

namespace orvalin::data {
namespace {

using enum UnifiedInventoryItemType;
using PackedEncoding::Encode;

class UserSaveFormatTest : public testing::Test {
protected:
    // Needs a save that has its inventory, so it must not be called once a test has reset that.
    auto& Entries(UnifiedInventoryItemType kind) {
        return _save.ThePackedUserUnifiedInventory->UnifiedInventoryDict[kind];
    }

    /// The entries of a kind, as "ID=quantity ID=quantity".
    std::string Describe(UnifiedInventoryItemType kind) {
        std::string text;
        for (const auto& entry : Entries(kind))
            text += (text.empty() ? "" : " ") + entry.ID + "=" + std::to_string(entry.Quantity);
        return text;
    }

    // Replaces the save only if decoding succeeds. When it throws, the altered one stays in place.
    void Reload() { _save = DecodeUserSave(Encode(_save), _context); }

    const BallDataCollection _balls{{{.ID = "BAL001"}, {.ID = "BAL002"}}, {{"BAL001", 0}, {"BAL002", 1}}};
    const ItemDataCollection _items{.InventoryArray = {{.ID = "ITM001"}, {.ID = "ITM002"}}};
    // Members are initialized in the order of their declaration, so the tables have to stand above
    // the context and the context above the save made from it.
    const SaveContext _context{_balls, _items, "dev", 77};
    PackedUserData _save = CreateUserSave(_context);
};

TEST_F(UserSaveFormatTest, ANewSaveHasExactlyTheseBytes) {
    // What a newcomer starts with is tuned apart from the format, which is pinned with the amounts of the day.
    auto& gold = Entries(Currency).at(static_cast<std::size_t>(UnifiedInventoryCurrencyType::Gold)).Quantity;
    EXPECT_EQ(gold, Constant::AppStartGoldQuantity);
    gold = 200;
    for (auto& item : Entries(GameItem)) {
        EXPECT_EQ(item.Quantity, Constant::GameItemAppStartCount);
        item.Quantity = 3;
    }
    // CCC8 is the 200 set above, 4D the time 77, and FF stands for -1. The inventory kinds are
    // written in the order 0, 2, 3, 1, and as the comparison is by bytes, that order is pinned
    // along with the names.
    EXPECT_EQ(Encode(_save), Hex(R"(86 AB'DataVersion' 03
        B4'ThePackedServiceData' 86 AE'DailyRewardDay' 00 BC'DailyRewardDayResetTimeStamp' 00
            B3'SequentialRewardDay' 00 D921'SequentialRewardDayResetTimeStamp' 00
            AF'ParadeRewardDay' 00 BD'ParadeRewardDayResetTimeStamp' 00
        B9'ThePackedUserPersonalData' 86 A4'MUID' A3'dev' B4'LastPlayedStageIndex' 00 B1'SelectedSkinIndex' 01
            AE'SelectedBallID' A6'BAL001' B6'LastWillPlayStageIndex' FF BF'LastPurchaseAndGoldUseTimeStamp' 00
        B6'ThePackedUserStageInfo' 90
        BD'ThePackedUserUnifiedInventory' 91 84
            00 92 95 00 C0 CCC8 00 C0  95 00 C0 00 00 C0
            02 91 95 02 A6'BAL001' 00 00 C0
            03 92 95 03 A6'ITM001' 03 00 C0  95 03 A6'ITM002' 03 00 C0
            01 97 95 00 AE'ABTestingIndex' 00 00 C0  95 00 B3'StageLastTouchIndex' FF 00 C0
                  95 00 B3'SendFirstUserStage0' 00 00 C0  95 00 A9'RemoveADS' 00 00 C0
                  95 00 AE'HaveStarterKit' 00 00 C0  95 00 B9'SubscriptionOpenTimeStamp' 4D 00 C0
                  95 00 BB'SubscriptionExpireTimeStamp' FF 00 C0
        AF'GameModeIntDict' 82 00 80 01 82 A9'BestScore' 00 A8'BestTurn' 00)"));
}

TEST_F(UserSaveFormatTest, OldVersionsAreUpgraded) {
    // The second value is the ABTestingIndex expected afterwards: coming from version 1 it is set
    // back to 0, from version 2 the 1 is kept.
    for (const auto& [version, group] : {std::pair{1, "0"}, {2, "1"}}) {
        _save.DataVersion = version;
        Entries(Log) = {{.ID = "ABTestingIndex", .Quantity = 1},
                        {.ID = "HaveStarterKit", .Quantity = 1},
                        {.ID = "StageLastTouchIndex", .Quantity = 4},
                        {.ID = "SendFirstUserStage0", .Quantity = 1}};
        Reload();
        EXPECT_EQ(_save.DataVersion, 3);
        // HaveStarterKit goes back to 0 from either version. Entries that were there keep their
        // order, and the three missing ones are added behind them.
        EXPECT_EQ(Describe(Log), std::string("ABTestingIndex=") + group +
                                     " HaveStarterKit=0 StageLastTouchIndex=4 SendFirstUserStage0=1 RemoveADS=0 "
                                     "SubscriptionOpenTimeStamp=77 SubscriptionExpireTimeStamp=-1");
    }
}

TEST_F(UserSaveFormatTest, CurrentAndUnknownVersionsLoadUnchanged) {
    _save.ThePackedUserPersonalData->SetSelectedBallID("BAL002");
    _save.ThePackedUserUnifiedInventory->FindOrAdd(Log, "RemoveADS").Quantity = 1;
    // None left is a proper amount and must not be topped up to what a newcomer gets.
    Entries(GameItem)[0].Quantity = 0;
    // 3 is the current version, while 0 and 7 are unknown and must not be upgraded or refused.
    for (int version : {0, 3, 7}) {
        _save.DataVersion = version;
        // Decodes from the envelope here, whereas Reload hands over plain bytes, so both forms of
        // a save are covered.
        EXPECT_EQ(Encode(DecodeUserSave(LZ4Envelope::Encode(_save), _context)), Encode(_save)) << version;
    }
}

TEST_F(UserSaveFormatTest, SingleBadValuesAreReplacedAndProgressIsKept) {
    _save.ThePackedUserStageInfo.emplace_back().SetStageID("stage0001");
    // This ball is not in the table, so the selection falls back to the first one, BAL001.
    _save.ThePackedUserPersonalData->SetSelectedBallID("BAL999");
    _save.GameModeIntDict = {{GameModeType::Infinity, {{"BestTurn", 40}}}};
    Entries(Currency)[0].Quantity = 5000;
    // The version is current, yet an ABTestingIndex of 2 is still replaced by 0, while RemoveADS
    // keeps its 1.
    Entries(Log) = {{.ID = "ABTestingIndex", .Quantity = 2}, {.ID = "RemoveADS", .Quantity = 1}};
    Entries(GameItem) = {{GameItem, "ITM002", 9}};
    Entries(BallInventory).clear();
    Reload();

    EXPECT_EQ(Describe(Currency), "=5000 =0");
    // The item that was missing gets the starting amount and goes behind the one that was there,
    // whose 9 is kept.
    EXPECT_EQ(Describe(GameItem), fmt::format("ITM002=9 ITM001={}", Constant::GameItemAppStartCount));
    EXPECT_EQ(Describe(BallInventory), "BAL001=0");
    // SendFirstUserStage0 is filled in as 1, where a new save has 0. This save already holds a
    // stage.
    EXPECT_EQ(Describe(Log),
              "ABTestingIndex=0 RemoveADS=1 StageLastTouchIndex=-1 SendFirstUserStage0=1 HaveStarterKit=0 "
              "SubscriptionOpenTimeStamp=77 SubscriptionExpireTimeStamp=-1");
    EXPECT_EQ(_save.ThePackedUserPersonalData->SelectedBallID(), "BAL001");
    EXPECT_EQ(_save.GameModeIntDict.At(GameModeType::Infinity),
              (OrderedMap<std::string, int>{{"BestTurn", 40}, {"BestScore", 0}}));
}

TEST_F(UserSaveFormatTest, AnEmptyStageIDIsKeptLikeAnyOther) {
    Entries(Currency)[0].Quantity = 5000;
    // An ID that is empty differs from none at all: a stage that was never given one makes the
    // whole save unusable.
    _save.ThePackedUserStageInfo.emplace_back().SetStageID("");
    _save.ThePackedUserStageInfo.emplace_back().SetStageID("stage0002");
    const Bytes before = Encode(_save);
    Reload();
    EXPECT_EQ(Encode(_save), before);
    // The 5000 shows that the save itself came back and not a fresh one in its place.
    EXPECT_EQ(Describe(Currency), "=5000 =0");
    // This lookup from ID to place is not among the encoded names, so decoding has to build it
    // again.
    EXPECT_EQ(_save.UserStageInfoDict.at(""), 0u);
    EXPECT_EQ(_save.UserStageInfoDict.at("stage0002"), 1u);
}

TEST_F(UserSaveFormatTest, ASaveWithoutUsableProgressIsRefused) {
    EXPECT_THROW(DecodeUserSave(Hex("C0"), _context), DecodeError);
    // Parts that are missing altogether, an inventory with no entries, a lost currency, a stage
    // without an ID, and an ID used twice, be it empty or not. None of these is repaired, unlike a
    // single bad value.
    const std::function<void()> damages[] = {
        [&] { _save.ThePackedServiceData.reset(); },
        [&] { _save.ThePackedUserPersonalData.reset(); },
        [&] { _save.ThePackedUserUnifiedInventory.reset(); },
        [&] { _save.ThePackedUserUnifiedInventory.emplace(); },
        [&] { Entries(Currency).pop_back(); },
        [&] { _save.ThePackedUserStageInfo.emplace_back(); },
        [&] {
            for (int i = 0; i < 2; ++i) _save.ThePackedUserStageInfo.emplace_back().SetStageID("twice");
        },
        [&] {
            for (int i = 0; i < 2; ++i) _save.ThePackedUserStageInfo.emplace_back().SetStageID("");
        },
    };
    for (const auto& damage : damages) {
        // Starts each round afresh, so that one damage is tested at a time and Entries finds an
        // inventory again after it was reset.
        _save = CreateUserSave(_context);
        damage();
        EXPECT_THROW(Reload(), DecodeError) << "damage " << &damage - damages;
    }
}

}  // namespace
}  // namespace orvalin::data
