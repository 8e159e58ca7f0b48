/*
 * Pins the MessagePack form of the data records byte by byte: expected bytes are spelled out
 * through Hex and compared with what Encode gives, or handed to Decode. Several tests decode and
 * then encode again, so that the second bytes show what was kept, dropped or filled in. The last
 * tests hand in malformed, very large and deeply nested input, which has to end in DecodeError.
 */
#include <gtest/gtest.h>

#include "Hex.hpp"
#include "data/codec/PackedEncoding.hpp"
#include "data/save/GIFTITEM.hpp"
#include "data/save/PackedGameTurnData.hpp"
#include "data/save/PackedUserData.hpp"
#include "data/save/PaymentData.hpp"
#include "data/tables/BlockColorData.hpp"
#include "data/tables/LocalizationData.hpp"
#include "data/tables/MarketData.hpp"
#include "data/tables/SoundData.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::data {
namespace {

using PackedEncoding::Decode;
using PackedEncoding::Encode;

// Works on its own copy, cut to the length of the prefix or filled up with zeros, so that long
// contents can be checked by their header alone.
testing::AssertionResult StartsWith(Bytes bytes, std::string_view hex) {
    bytes.resize(Hex(hex).size());
    if (bytes == Hex(hex)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "starts with " << testing::PrintToString(bytes);
}

TEST(PackedEncoding, IntegersTakeTheirSmallestForm) {
    // Most of these values are the first that no longer fit the next smaller form: 127 fits one
    // byte, 128 needs CC and a second one, and -33 is just below the one-byte negatives.
    const std::pair<std::int64_t, const char*> cases[] = {
        {127, "7F"},
        {128, "CC 80"},
        {256, "CD 0100"},
        {65536, "CE 00010000"},
        {1LL << 32, "CF 00000001 00000000"},
        {-1, "FF"},
        {-32, "E0"},
        {-33, "D0 DF"},
        {-129, "D1 FF7F"},
        {-32769, "D2 FFFF7FFF"},
        {-(1LL << 31) - 1, "D3 FFFFFFFF 7FFFFFFF"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(Encode(value), Hex(hex)) << value;
        EXPECT_EQ(Decode<std::int64_t>(Hex(hex)), value);
    }
}

TEST(PackedEncoding, AnyNumberFormIsRead) {
    EXPECT_EQ(Decode<int>(Hex("D3 00000000 00000005")), 5);
    EXPECT_EQ(Decode<int>(Hex("CF 00000000 00000005")), 5);
    EXPECT_EQ(Decode<float>(Hex("02")), 2.0f);
    EXPECT_EQ(Decode<float>(Hex("CB 3FF80000 00000000")), 1.5f);
}

TEST(PackedEncoding, WholeFloatsStayFloat32) {
    // The leading 94 is an array of four. 1 is written as CA 3F800000 and not shortened to the
    // integer 01, although the reader would take that too.
    EXPECT_EQ(Encode(PackedColor{1, 0, 0.5f, -2}), Hex("94 CA3F800000 CA00000000 CA3F000000 CAC0000000"));
}

TEST(PackedEncoding, HeadersGrowWithTheirContent) {
    EXPECT_TRUE(StartsWith(Encode(std::string(31, 'x')), "BF"));
    EXPECT_TRUE(StartsWith(Encode(std::string(32, 'x')), "D9 20"));
    EXPECT_TRUE(StartsWith(Encode(Bytes(256)), "C5 0100"));
    EXPECT_TRUE(StartsWith(Encode(std::vector<int>(65536)), "DD 00010000"));
    // Sixteen elements are one more than the one-byte array header can count, hence DC and a
    // 16-bit length. The 18 names below (0012) need DE for the same reason.
    EXPECT_TRUE(StartsWith(Encode(MarketData{}), "DC 0010"));
    EXPECT_TRUE(StartsWith(Encode(PaymentData{}), "DE 0012 A8'user_uid' C0"));
    // The empty grid is 0B by 0D, and 11 times 13 gives the 143 cells (8F) of its array.
    EXPECT_TRUE(StartsWith(Encode(PackedGameTurnData{}), "96 00 00 00 CA00000000 00 93 0B 0D DC008F 98"));
}

TEST(PackedEncoding, AbsentAndEmptyValuesKeepTheirForm) {
    // C0 is null, while A0 and C400 are an empty text and empty bytes. A record read with one of
    // them must not be written with another.
    for (const char* hex : {"95 00 C0 01 00 C0", "95 03 A0 01 00 C400", "95 03 A1'x' 01 00 C402 0102"}) {
        EXPECT_EQ(Encode(Decode<PackedUnifiedInventoryItem>(Hex(hex))), Hex(hex));
    }
    EXPECT_FALSE(Decode<GIFTITEM>(Hex("C0")));
}

TEST(PackedEncoding, DictionariesKeepTheirOrderAndUnusedKeysAreSkipped) {
    // The first element of each array belongs to no field: 9101 and 07 are skipped, and C0 is
    // written in their place. Key 17 (23) stays ahead of 09, which a sorted map would swap.
    const auto texts = Decode<LocalizationDataCollection>(Hex("92 9101 81 A1'K' 93 07 A1'K' 82 17 A1'k' 09 A1'd'"));
    EXPECT_EQ(texts->LocalizationDataDict.At("K").Text.At(framework::SystemLanguage::Dutch), "d");
    EXPECT_EQ(Encode(texts), Hex("92 C0 81 A1'K' 93 C0 A1'K' 82 17 A1'k' 09 A1'd'"));
}

TEST(PackedEncoding, IndexKeyedRecordsMayBeShorterOrLonger) {
    // The first row has five elements for three fields, and the surplus map and extension are
    // skipped whole. The second has one, so its two texts come out empty (A0).
    const auto rows =
        Decode<std::vector<SoundData>>(Hex("92 95 01 A1'a' A1'p' 81 01 9202 03 D4 01 00  91 02  'trailing'"));
    EXPECT_EQ(Encode(rows), Hex("92 93 01 A1'a' A1'p'  93 02 A0 A0"));
}

TEST(PackedEncoding, NameKeyedRecordsSkipUnknownNamesAndTakeTheLastOfTwo) {
    // The unknown name holds a map with a seq of its own, which must not leak into the record: seq
    // comes out as 0.
    const auto gift = Decode<GIFTITEM>(Hex("84 A5'count' 01 A3'new' 81 A3'seq' 9209 09 A5'count' 02 A4'name' A1'n'"));
    EXPECT_EQ(Encode(gift), Hex("83 A3'seq' 00 A4'name' A1'n' A5'count' 02"));
}

TEST(PackedEncoding, MissingFieldsAreZeroRatherThanTheirDefault) {
    EXPECT_EQ(Decode<PackedUserStageInfo>(Hex("80"))->ClearRank(), 0);
    EXPECT_EQ(Decode<PackedUserData>(Hex("80"))->DataVersion, 0);
    const auto personal = Decode<PackedUserPersonalData>(Hex("80"));
    EXPECT_EQ(personal->SelectedBallID(), "");
    EXPECT_EQ(personal->SelectedSkinIndex(), 0);
    EXPECT_EQ(personal->LastWillPlayStageIndex, 0);
}

TEST(PackedEncoding, GridsRunThroughTheirRowsFastest) {
    // Two columns of three rows. The cell at column 1, row 0 is written at 1 * 3 + 0 = 3, behind
    // the three empty cells of column 0.
    StageMapData map{.StageID = "s", .TheBlockDatas = {2, 3}};
    map.TheBlockDatas(1, 0) = {"B", 7, 1, 0, 20, true};
    const Bytes bytes = Hex("93 A1's' 00 93 02 03 96 C0 C0 C0 96 A1'B' 07 01 00 14 C3 C0 C0");
    EXPECT_EQ(Encode(map), bytes);
    EXPECT_EQ(Encode(Decode<StageMapData>(bytes)), bytes);
}

TEST(PackedEncoding, MalformedInputIsAnError) {
    // The sides of a grid must agree with its number of cells. FF FF is -1 by -1, whose product 1
    // matches the single cell, and 65536 by 65536 is 2^32, which is 0 in 32 bits and would match
    // an empty array.
    for (const char* hex : {
             "",
             "C1",                                    // a marker that means nothing
             "93 A1's'",                              // cut short
             "91 05",                                 // a number for a string
             "92 C0 CE 80000000",                     // beyond 32 bits
             "DD FFFFFFFF",                           // four billion elements
             "91 DB FFFFFFFF",                        // four billion characters
             "93 C0 00 93 02 02 91 C0",               // too few cells
             "93 C0 00 93 FF FF 91 C0",               // negative sides with the right product
             "93 C0 00 93 CE00010000 CE00010000 90",  // a product that wraps to zero
             "93 C0 00 93 CE7FFFFFFF 00 90",          // endless columns of no rows
         }) {
        EXPECT_THROW(Decode<StageMapData>(Hex(hex)), DecodeError) << hex;
    }
    EXPECT_THROW(Decode<GIFTITEM>(Hex("81 01 02")), DecodeError);
    EXPECT_THROW(Decode<RewardBundle>(Hex("82 A1'a' 01 A1'a' 02")), DecodeError);
}

TEST(PackedEncoding, NestingAndSizeAreBoundedEvenInSkippedValues) {
    // Puts the value under a name that GIFTITEM does not have, so that the reader has to skip it
    // rather than decode it.
    const auto withUnknownValue = [](Bytes value) {
        const Bytes head = Hex("81 A1'?'");
        value.insert(value.begin(), head.begin(), head.end());
        return value;
    };
    const auto nested = [](int depth) {
        // 0x91 opens an array of one element, so each further byte is one level deeper, down to
        // the 0 that ends it.
        Bytes value(depth, 0x91);
        value.push_back(0);
        return value;
    };
    EXPECT_TRUE(Decode<GIFTITEM>(withUnknownValue(nested(20))));
    EXPECT_THROW(Decode<GIFTITEM>(withUnknownValue(nested(100'000))), DecodeError);
    EXPECT_THROW(Decode<GIFTITEM>(withUnknownValue(Encode(std::vector<int>(PackedReader::kMaxValues)))), DecodeError);
}

}  // namespace
}  // namespace orvalin::data
