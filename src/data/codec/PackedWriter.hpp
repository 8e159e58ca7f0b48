#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Bytes.hpp"

namespace orvalin::data {

/// Appends MessagePack values to a buffer, each in its smallest form. Floats alone always stay float32.
class PackedWriter {
public:
    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteBinary(ByteView bytes);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);

    Bytes TakeBytes() { return std::move(_bytes); }

private:
    Bytes _bytes;
};

/// Appends a marker byte and a big-endian 32-bit word, for the forms that must not be shortened.
void AppendWord(Bytes& bytes, std::uint8_t marker, std::uint32_t word);

}  // namespace orvalin::data
