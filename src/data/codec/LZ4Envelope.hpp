#pragma once

#include <optional>

#include "data/codec/PackedEncoding.hpp"

/// The compressed form of maps and of the cloud save: one LZ4 block in a MessagePack extension of type 99.
namespace orvalin::data::LZ4Envelope {

/// Compresses a payload. One of under 64 bytes is returned as it is.
Bytes Wrap(Bytes payload);

/// The payload of an envelope, or nothing when the bytes are no envelope. Throws DecodeError for a damaged one.
std::optional<Bytes> Unwrap(ByteView bytes);

template <class T>
Bytes Encode(const T& value) {
    return Wrap(PackedEncoding::Encode(value));
}

/// Like PackedEncoding::Decode, for bytes that are either plain or wrapped.
template <class T>
std::optional<T> Decode(ByteView bytes) {
    const std::optional<Bytes> payload = Unwrap(bytes);
    return PackedEncoding::Decode<T>(payload ? ByteView(*payload) : bytes);
}

}  // namespace orvalin::data::LZ4Envelope
