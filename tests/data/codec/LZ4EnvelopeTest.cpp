#include <gtest/gtest.h>

#include "Hex.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::data::LZ4Envelope {
namespace {

TEST(LZ4Envelope, WrapsFrom64BytesOn) {
    EXPECT_EQ(Wrap(Bytes(63, 1)), Bytes(63, 1));

    const Bytes envelope = Wrap(Bytes(64, 1));
    Bytes header = Hex("C9 00000000 63 D2 00000040");
    header[4] = envelope.size() - 6;
    EXPECT_EQ(Bytes(envelope.begin(), envelope.begin() + 11), header);
    EXPECT_EQ(Unwrap(envelope), Bytes(64, 1));
}

TEST(LZ4Envelope, ReadsAMapFromAnotherWriter) {
    // From Python's msgpack and lz4, with a surplus element in the cell and another in the map.
    const auto map =
        Decode<StageMapData>(Hex("C90000004463D2000000D7FF0494A973746167653030303100930B0FDC00A5C0010019FF0597A6424C4B3"
                                 "03031210300CD012CC2A36E6577C001006310817C0090CB3FF8000000000000"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->StageID, "stage0001");
    ASSERT_EQ(map->TheBlockDatas.Height(), 15);
    EXPECT_EQ(map->TheBlockDatas(3, 0).value().HealthPoint, 300);
    EXPECT_FALSE(map->TheBlockDatas(3, 1));
}

TEST(LZ4Envelope, AcceptsPlainBytesAndEveryHeaderForm) {
    for (const char* hex : {"A1'x'", "D6 63 02 20 A1'x'", "C7 05 63 CC02 20 A1'x'", "C8 0006 63 CD0002 20 A1'x'"}) {
        EXPECT_EQ(Decode<std::string>(Hex(hex)), "x") << hex;
    }
}

TEST(LZ4Envelope, RefusesDamage) {
    for (const char* hex : {
             "C9 0000",                              // cut in the header
             "C9 00000008 63",                       // no length
             "C9 00000008 63 A1'2' 20 A1'x'",        // a length that is no integer
             "C9 00000008 63 D2 FFFFFFFF 20 A1'x'",  // negative
             "C9 00000008 63 D2 7FFFFFFF 20 A1'x'",  // more than the block can hold
             "C9 00000008 63 D2 00000003 20 A1'x'",  // more than it does hold
             "C9 00000008 63 D2 00000001 20 A1'x'",  // less
             "C9 00000008 62 D2 00000002 20 A1'x'",  // another extension
         }) {
        EXPECT_THROW(Decode<std::string>(Hex(hex)), DecodeError) << hex;
    }
}

}  // namespace
}  // namespace orvalin::data::LZ4Envelope
