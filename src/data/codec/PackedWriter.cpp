/*
 * Encodes values as MessagePack by aiming a short-lived library packer at the writer's own buffer
 * on each call. Strings and binaries go in as a length header followed by their raw bytes. Array
 * and map headers carry a count alone, so the caller must then write that many elements, or that
 * many key and value pairs.
 */
#include "data/codec/PackedWriter.hpp"

#include <msgpack/pack.hpp>

#include <bit>

namespace orvalin::data {
namespace {

constexpr std::uint8_t kFloat32 = 0xCA;

/// The library's packer, aimed at one of our buffers.
class Packer : public msgpack::packer<Packer> {
public:
    // The object is its own output stream: the base's pack calls land in write below.
    explicit Packer(Bytes& bytes) : packer(this), _bytes(bytes) {}

    void write(const char* data, std::size_t size) { _bytes.insert(_bytes.end(), data, data + size); }

private:
    Bytes& _bytes;
};

}  // namespace

void AppendWord(Bytes& bytes, std::uint8_t marker, std::uint32_t word) {
    bytes.push_back(marker);
    // The highest byte goes first, so 1.0f, whose bits are 0x3F800000, is stored as CA 3F 80 00
    // 00.
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

void PackedWriter::WriteNil() {
    Packer(_bytes).pack_nil();
}

void PackedWriter::WriteBool(bool value) {
    Packer packer(_bytes);
    value ? packer.pack_true() : packer.pack_false();
}

void PackedWriter::WriteInteger(std::int64_t value) {
    Packer(_bytes).pack_int64(value);
}

void PackedWriter::WriteFloat(float value) {
    // The library would write a whole float as an integer.
    AppendWord(_bytes, kFloat32, std::bit_cast<std::uint32_t>(value));
}

void PackedWriter::WriteString(std::string_view text) {
    // The header's length has at most 32 bits, so the text must be shorter than 4 GiB.
    Packer(_bytes).pack_str(static_cast<std::uint32_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void PackedWriter::WriteBinary(ByteView bytes) {
    Packer(_bytes).pack_bin(static_cast<std::uint32_t>(bytes.size()));
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void PackedWriter::WriteArrayHeader(std::size_t count) {
    Packer(_bytes).pack_array(static_cast<std::uint32_t>(count));
}

void PackedWriter::WriteMapHeader(std::size_t count) {
    Packer(_bytes).pack_map(static_cast<std::uint32_t>(count));
}

}  // namespace orvalin::data
