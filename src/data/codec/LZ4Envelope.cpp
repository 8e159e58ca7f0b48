#include "data/codec/LZ4Envelope.hpp"

#include <lz4.h>

namespace orvalin::data::LZ4Envelope {
namespace {

constexpr std::size_t kMinWrappedSize = 64;
constexpr std::uint8_t kExtensionType = 99;

constexpr std::uint8_t kExt8 = 0xC7;
constexpr std::uint8_t kExt16 = 0xC8;
constexpr std::uint8_t kExt32 = 0xC9;
constexpr std::uint8_t kInt32 = 0xD2;
constexpr std::uint8_t kFixExt1 = 0xD4;
constexpr std::uint8_t kFixExt16 = 0xD8;
constexpr int kInt32Size = 5;
/// The extension's header and the payload's length.
constexpr int kHeaderSize = 6 + kInt32Size;

/// No LZ4 block expands by more than this factor.
constexpr std::int64_t kMaxExpansion = 255;
/// Fifty times a save with 4,000 stages.
constexpr std::int64_t kMaxPayloadSize = 16 << 20;

/// Where the type byte of an extension with this marker lies; nothing when the marker starts no extension.
std::optional<std::size_t> ExtensionTypeOffset(std::uint8_t marker) {
    if (marker >= kFixExt1 && marker <= kFixExt16) return 1;
    if (marker == kExt8) return 2;
    if (marker == kExt16) return 3;
    if (marker == kExt32) return 5;
    return std::nullopt;
}

Bytes Decompress(ByteView block, std::int64_t size) {
    const std::int64_t blockSize = std::ssize(block);
    if (size < 0 || size > kMaxPayloadSize || size > blockSize * kMaxExpansion ||
        blockSize > LZ4_COMPRESSBOUND(kMaxPayloadSize)) {
        throw DecodeError("an envelope states an impossible length");
    }
    Bytes payload(size);
    const int written =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(payload.data()),
                            static_cast<int>(blockSize), static_cast<int>(size));
    if (written != size) throw DecodeError("an envelope's block is damaged");
    return payload;
}

}  // namespace

Bytes Wrap(Bytes payload) {
    if (payload.size() < kMinWrappedSize) return payload;

    // Kept from one call to the next, at the size of the largest payload so far.
    thread_local std::vector<char> block;
    const int size = static_cast<int>(payload.size());
    block.resize(LZ4_compressBound(size));
    const int blockSize = LZ4_compress_default(reinterpret_cast<const char*>(payload.data()), block.data(), size,
                                               static_cast<int>(block.size()));

    Bytes envelope;
    envelope.reserve(kHeaderSize + blockSize);
    AppendWord(envelope, kExt32, kInt32Size + blockSize);
    envelope.push_back(kExtensionType);
    AppendWord(envelope, kInt32, size);
    envelope.insert(envelope.end(), block.begin(), block.begin() + blockSize);
    return envelope;
}

std::optional<Bytes> Unwrap(ByteView bytes) {
    const std::optional<std::size_t> typeOffset = bytes.empty() ? std::nullopt : ExtensionTypeOffset(bytes.front());
    if (!typeOffset || *typeOffset >= bytes.size() || bytes[*typeOffset] != kExtensionType) return std::nullopt;

    const ByteView content = bytes.subspan(*typeOffset + 1);
    PackedReader length(content);
    return Decompress(content.subspan(length.Size()), length.ReadInt64());
}

}  // namespace orvalin::data::LZ4Envelope
