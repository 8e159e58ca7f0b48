// Feeds the envelope, the map decoder and both save loaders. Bad input may only ever be a DecodeError, and what is
// accepted must be written and read back unchanged.

#include "Fuzzing.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/save/UserSaveFormat.hpp"
#include "data/tables/StageMapData.hpp"

namespace orvalin::data {
namespace {

// Built once and shared by the seeds and the checks, so that saves are written and read against
// the same tables. The ball dictionary must agree with its array: BAL002 maps to 1, its position
// there.
const SaveContext& Context() {
    static const BallDataCollection balls{{{.ID = "BAL001"}, {.ID = "BAL002"}}, {{"BAL001", 0}, {"BAL002", 1}}};
    static const ItemDataCollection items{.InventoryArray = {{.ID = "ITM001"}}};
    static const SaveContext context{balls, items, "device", 1};
    return context;
}

/// Well-formed files, since mutation alone would take long to spell the saves' keys.
std::vector<Bytes> MakeSeeds() {
    PackedUserData user = CreateUserSave(Context());
    user.DataVersion = 1;
    user.ThePackedUserStageInfo.emplace_back().SetStageID("a");
    user.ThePackedUserStageInfo.emplace_back().SetStageID("b");

    PackedLocalOnlyData local;
    local.TheWebAPIRequestQueue.TheQueue.push_back({"LevelSet", "POST", "{}"});
    local.ThePackedMarketProductResultQueue.TheQueue.push_back({.product_dataid = "SHOP02"});

    // Three columns by two rows, with one cell set and the other five left at their defaults. The
    // health of 300 doesn't fit in a single byte.
    StageMapData map{.StageID = "stage0001", .TheBlockDatas = {3, 2}};
    map.TheBlockDatas(1, 1) = {.DataID = "BLK001", .HealthPoint = 300};

    return {PackedEncoding::Encode(user), LZ4Envelope::Encode(user), PackedEncoding::Encode(local),
            LZ4Envelope::Encode(map)};
}

// A DecodeError from the first decoding means that the input was refused, and ends the check
// quietly. Any other exception gets out and ends the run as a finding.
void Check(ByteView input, const auto& decode) {
    Bytes written;
    try {
        written = PackedEncoding::Encode(decode(input));
    } catch (const DecodeError&) {
        return;
    }
    // Compares the two encodings, not the input, which may spell the same content differently.
    // This decoding is outside the try block, so refusing what was just written is a finding too.
    // It gets the packed form even if the input was an envelope, so every decoder passed in must
    // read both.
    fuzz::Require(PackedEncoding::Encode(decode(written)) == written, "what was written reads back as something else");
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned random) {
    constexpr unsigned kRunsPerSeed = 100;
    static const std::vector<Bytes> seeds = MakeSeeds();
    // One run in a hundred starts from a seed, and the quotient picks it: 300 gives 300 / 100 % 4
    // = 3, the map in its envelope.
    if (random % kRunsPerSeed == 0) size = fuzz::Replace(data, maxSize, seeds[random / kRunsPerSeed % seeds.size()]);
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    // The same bytes go to all three decoders, so a seed made for one also tests how the others
    // refuse it.
    Check(input, [](ByteView bytes) { return DecodeUserSave(bytes, Context()); });
    Check(input, DecodeLocalOnlySave);
    Check(input, LZ4Envelope::Decode<StageMapData>);
    return 0;
}

}  // namespace orvalin::data
