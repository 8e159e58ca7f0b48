/*
 * Parses the first packed value completely when the reader is built, so malformed input throws
 * before anything is read. The tokenizer lays the value out as a flat list in which each array or
 * map header is followed by its contents. The Read methods then walk that list with one shared
 * position, _next, which moves forward only.
 */
#include "data/codec/PackedReader.hpp"

#include <msgpack.hpp>

#include <string>
#include <utility>

#include "data/codec/DecodeError.hpp"

namespace orvalin::data {

/// Flattens a value into tokens as the library's parser walks it. Nothing is allocated on the word of a header.
class PackedReader::Tokenizer : public msgpack::null_visitor {
public:
    explicit Tokenizer(std::vector<Token>& tokens) : _tokens(tokens) {}

    bool visit_nil() { return Add(Nil{}); }
    bool visit_boolean(bool value) { return Add(value); }
    bool visit_negative_integer(std::int64_t value) { return Add(value); }
    bool visit_positive_integer(std::uint64_t value) {
        // A number beyond the signed 64-bit range becomes a foreign token, which can be skipped
        // but not read as an integer.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(Foreign{});
    }
    bool visit_float32(float value) { return Add(value); }
    bool visit_float64(double value) { return Add(static_cast<float>(value)); }
    // Keeps a view, not a copy, so the input bytes must outlive the reader and the views it
    // returns.
    bool visit_str(const char* text, std::uint32_t size) { return Add(std::string_view(text, size)); }
    bool visit_bin(const char* bytes, std::uint32_t size) {
        return Add(ByteView(reinterpret_cast<const std::uint8_t*>(bytes), size));
    }
    bool visit_ext(const char*, std::uint32_t) { return Add(Foreign{}); }
    bool start_array(std::uint32_t count) { return Enter(ArrayHeader{count}); }
    bool end_array() { return Leave(); }
    bool start_map(std::uint32_t count) { return Enter(MapHeader{count}); }
    bool end_map() { return Leave(); }

private:
    bool Add(const Token& token) {
        // Headers count towards the limit as well as plain values.
        if (_tokens.size() == kMaxValues) throw DecodeError("packed data holds too many values");
        _tokens.push_back(token);
        return true;
    }

    bool Enter(const Token& header) {
        if (++_depth > kMaxDepth) throw DecodeError("packed data is nested too deeply");
        return Add(header);
    }

    bool Leave() {
        --_depth;
        return true;
    }

    std::vector<Token>& _tokens;
    int _depth = 0;
};

PackedReader::PackedReader(ByteView bytes) {
    Tokenizer tokenizer(_tokens);
    // Also stores in _size where the first value ends, which lets LZ4Envelope find the block
    // behind the length.
    if (!msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), _size, tokenizer)) {
        throw DecodeError("packed data is malformed or cut short");
    }
}

const PackedReader::Token& PackedReader::Peek() const {
    if (_next == _tokens.size()) throw DecodeError("packed data ends early");
    return _tokens[_next];
}

template <class T>
T PackedReader::Take(const char* expected) {
    // On a mismatch the position stays put, and the message gives the token's index in the flat
    // list.
    const T* value = std::get_if<T>(&Peek());
    if (!value) throw DecodeError("packed value " + std::to_string(_next) + " is not " + expected);
    ++_next;
    return *value;
}

// Consumes the token only if it is nil, so the caller can go on to read the actual value. Throws
// when no token is left.
bool PackedReader::TryReadNil() {
    if (!std::holds_alternative<Nil>(Peek())) return false;
    ++_next;
    return true;
}

bool PackedReader::ReadBool() {
    return Take<bool>("a bool");
}

std::int32_t PackedReader::ReadInt32() {
    const std::int64_t value = ReadInt64();
    if (!std::in_range<std::int32_t>(value)) throw DecodeError(std::to_string(value) + " does not fit in 32 bits");
    return static_cast<std::int32_t>(value);
}

std::int64_t PackedReader::ReadInt64() {
    return Take<std::int64_t>("an integer");
}

float PackedReader::ReadFloat() {
    // A number stored as an integer is accepted here, but ReadInt64 does not accept a stored
    // float.
    return std::holds_alternative<std::int64_t>(Peek()) ? static_cast<float>(ReadInt64()) : Take<float>("a number");
}

std::string_view PackedReader::ReadString() {
    return Take<std::string_view>("a string");
}

ByteView PackedReader::ReadBinary() {
    return Take<ByteView>("a byte array");
}

// Consumes only the header; the caller must then read or skip that many values, or twice as many
// for a map.
std::size_t PackedReader::ReadArrayHeader() {
    return Take<ArrayHeader>("an array").Count;
}

std::size_t PackedReader::ReadMapHeader() {
    return Take<MapHeader>("a map").Count;
}

void PackedReader::Skip() {
    // Counts the values still owed instead of recursing. For an array holding a one-pair map and a
    // 7, pending after each token is 2, 3, 2, 1 and 0, so five tokens are passed.
    for (std::size_t pending = 1; pending > 0; --pending, ++_next) {
        if (const auto* array = std::get_if<ArrayHeader>(&Peek())) pending += array->Count;
        if (const auto* map = std::get_if<MapHeader>(&Peek())) pending += 2 * map->Count;
    }
}

}  // namespace orvalin::data
