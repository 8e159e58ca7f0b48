#pragma once

#include <optional>

#include "data/codec/Decoder.hpp"
#include "data/codec/Encoder.hpp"

/// The MessagePack form of tables, maps and saves.
namespace orvalin::data::PackedEncoding {

template <class T>
Bytes Encode(const T& value) {
    PackedWriter writer;
    Encoder(writer).Write(value);
    return writer.TakeBytes();
}

/// Decodes the first value and ignores the bytes after it. Nil gives nothing; malformed input throws DecodeError.
template <class T>
std::optional<T> Decode(ByteView bytes) {
    PackedReader reader(bytes);
    std::optional<T> value;
    Decoder(reader).Read(value);
    return value;
}

}  // namespace orvalin::data::PackedEncoding
