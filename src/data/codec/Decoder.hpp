/*
 * Rebuilds values from packed tokens through overloads: each Read takes one value from the shared
 * reader, and the containers call Read again for what they hold. A record goes through its own
 * Fields function, which calls back into IndexKeyed or NameKeyed with references to its fields.
 * Each step must consume exactly the tokens of its value, because the next Read starts where the
 * last one stopped.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <type_traits>

#include "data/codec/Array2D.hpp"
#include "data/codec/DecodeError.hpp"
#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"
#include "data/codec/OrderedMap.hpp"
#include "data/codec/PackedReader.hpp"

namespace orvalin::data {

/// Reads any storable value, replacing what it held. A field that the input lacks becomes zero, whatever its default;
/// what the record lacks is skipped. Nil reads as empty where the type has no way to be absent.
class Decoder {
public:
    explicit Decoder(PackedReader& reader) : _reader(reader) {}

    // Matches fields by position, from left to right. With three fields and an array of two, the
    // first two are read and the third becomes zero; with an array of five, the last two elements
    // are skipped.
    void IndexKeyed(auto&... fields) {
        std::size_t left = CountElements();
        const auto readNext = [&](auto& field) {
            if (left == 0) return Zero(field);
            Read(field);
            --left;
        };
        (readNext(fields), ...);
        for (; left > 0; --left) _reader.Skip();
    }

    // Zeroes all fields before the loop, because names may come in any order or be missing.
    template <class... T>
    void NameKeyed(Named<T>... fields) {
        (Zero(fields.Value), ...);
        for (std::size_t left = CountPairs(); left > 0; --left) {
            const std::string_view name = _reader.ReadString();
            const auto readIfNamed = [&](auto field) {
                if (field.Name != name) return false;
                Read(field.Value);
                return true;
            };
            // Stops at the first field with this name. The value of an unknown name must still be
            // consumed, or the loop would take it for the next name.
            if (!(readIfNamed(fields) || ...)) _reader.Skip();
        }
    }

    void Read(UnusedKey) { _reader.Skip(); }
    void Read(bool& value) { value = _reader.ReadBool(); }
    void Read(std::int32_t& value) { value = _reader.ReadInt32(); }
    void Read(std::int64_t& value) { value = _reader.ReadInt64(); }
    void Read(float& value) { value = _reader.ReadFloat(); }
    void Read(std::string& text) { text = _reader.TryReadNil() ? std::string_view() : _reader.ReadString(); }
    void Read(NullableString& text) {
        text = _reader.TryReadNil() ? NullableString() : NullableString(_reader.ReadString());
    }
    void Read(Bytes& bytes) {
        const ByteView read = _reader.TryReadNil() ? ByteView() : _reader.ReadBinary();
        bytes.assign(read.begin(), read.end());
    }

    /// An enumeration or a record.
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(_reader.ReadInt32());
        } else {
            T::Fields(value, *this);
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        _reader.TryReadNil() ? value.reset() : Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& list) {
        ReadElements(list);
    }

    template <class T>
    void Read(std::deque<T>& queue) {
        ReadElements(queue);
    }

    template <class T>
    void Read(Array2D<T>& grid) {
        if (_reader.TryReadNil()) return Zero(grid);
        if (_reader.ReadArrayHeader() != 3) throw DecodeError("a grid is not [width, height, cells]");
        const int width = _reader.ReadInt32();
        const int height = _reader.ReadInt32();
        const auto cells = static_cast<std::int64_t>(_reader.ReadArrayHeader());
        // The product is taken in 64 bits, so that two large sides cannot overflow into a matching
        // count. A grid of 3 by 4 needs 12 cells.
        if (!IsGridSide(width) || !IsGridSide(height) || std::int64_t{width} * height != cells) {
            throw DecodeError("a grid's size does not match its cells");
        }
        grid = Array2D<T>(width, height);
        for (T& cell : grid) Read(cell);
    }

    template <class Key, class Value>
    void Read(OrderedMap<Key, Value>& map) {
        map.clear();
        for (std::size_t left = CountPairs(); left > 0; --left) {
            // Comes before the key is read, since a nil string key would otherwise pass as an
            // empty one.
            if (_reader.TryReadNil()) throw DecodeError("a dictionary key is nil");
            Key key{};
            Read(key);
            if (map.Contains(key)) throw DecodeError("a dictionary key occurs twice");
            // Appends a zero value and fills it in place. The reference holds because nothing else
            // is added to this map meanwhile.
            Read(map[key]);
        }
    }

private:
    // An unused position has nothing to reset, and the template below could not assign to the
    // constant kUnusedKey.
    static void Zero(UnusedKey) {}
    template <class T>
    static void Zero(T& value) {
        value = T();
    }

    /// Bounds each side by itself, because an empty grid's cells say nothing about its other side.
    static bool IsGridSide(int length) { return length >= 0 && length <= static_cast<int>(PackedReader::kMaxValues); }

    std::size_t CountElements() { return _reader.TryReadNil() ? 0 : _reader.ReadArrayHeader(); }
    std::size_t CountPairs() { return _reader.TryReadNil() ? 0 : _reader.ReadMapHeader(); }

    void ReadElements(auto& elements) {
        elements.clear();
        for (std::size_t left = CountElements(); left > 0; --left) Read(elements.emplace_back());
    }

    // Borrowed, so the reader must outlive the decoder.
    PackedReader& _reader;
};

}  // namespace orvalin::data
