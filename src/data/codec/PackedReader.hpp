#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Bytes.hpp"

namespace orvalin::data {

/// Reads the parts of one MessagePack value in order; a part of another type than was asked for is a DecodeError.
/// The value is checked whole before anything is read, so every count that the reader returns is backed by real input.
class PackedReader {
public:
    /// Limits far beyond any real file; a save with 4,000 stages has 44,000 values, five deep.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxValues = 500'000;

    /// Takes the first value of `bytes`, which must outlive the reader. Throws DecodeError when it is malformed.
    explicit PackedReader(ByteView bytes);

    /// How many bytes the value takes.
    std::size_t Size() const { return _size; }

    /// Consumes the next part only if it is nil.
    bool TryReadNil();
    bool ReadBool();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    /// Accepts any number, since other writers widen floats or shorten them to integers.
    float ReadFloat();
    std::string_view ReadString();
    ByteView ReadBinary();
    std::size_t ReadArrayHeader();
    std::size_t ReadMapHeader();
    /// Skips the next value with all that is nested in it.
    void Skip();

private:
    struct Nil {};
    /// Well-formed, but of use to no field: an extension, or an integer beyond 63 bits.
    struct Foreign {};
    struct ArrayHeader {
        std::size_t Count;
    };
    struct MapHeader {
        std::size_t Count;
    };
    using Token =
        std::variant<Nil, Foreign, bool, std::int64_t, float, std::string_view, ByteView, ArrayHeader, MapHeader>;
    class Tokenizer;

    const Token& Peek() const;
    template <class T>
    T Take(const char* expected);

    std::vector<Token> _tokens;
    std::size_t _next = 0;
    std::size_t _size = 0;
};

}  // namespace orvalin::data
