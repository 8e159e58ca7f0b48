/*
 * Turns values into packed bytes through overloads that mirror those of the decoder, appending to
 * one shared writer. Containers write a header with their count and then call Write for each
 * element, while a record hands its fields to IndexKeyed or NameKeyed. A header's count must match
 * what follows, or a reader would misplace the values after it.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <type_traits>

#include "data/codec/Array2D.hpp"
#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"
#include "data/codec/OrderedMap.hpp"
#include "data/codec/PackedWriter.hpp"

namespace orvalin::data {

/// Writes any storable value. The form follows from the type; a record's from its list of fields.
class Encoder {
public:
    explicit Encoder(PackedWriter& writer) : _writer(writer) {}

    // Unused keys count as elements too, which keeps later fields in position: an ID, an unused
    // key and a price become an array of three with nil in the middle.
    void IndexKeyed(const auto&... fields) {
        _writer.WriteArrayHeader(sizeof...(fields));
        (Write(fields), ...);
    }

    template <class... T>
    void NameKeyed(Named<T>... fields) {
        _writer.WriteMapHeader(sizeof...(fields));
        ((_writer.WriteString(fields.Name), Write(fields.Value)), ...);
    }

    void Write(UnusedKey) { _writer.WriteNil(); }
    void Write(bool value) { _writer.WriteBool(value); }
    void Write(std::int32_t value) { _writer.WriteInteger(value); }
    void Write(std::int64_t value) { _writer.WriteInteger(value); }
    void Write(float value) { _writer.WriteFloat(value); }
    void Write(const std::string& text) { _writer.WriteString(text); }
    // An absent text becomes nil and an assigned empty one an empty string, so the difference
    // survives a round trip.
    void Write(const NullableString& text) { text.IsAbsent() ? _writer.WriteNil() : _writer.WriteString(text); }
    void Write(const Bytes& bytes) { _writer.WriteBinary(bytes); }

    /// An enumeration or a record.
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            _writer.WriteInteger(static_cast<std::int32_t>(value));
        } else {
            T::Fields(value, *this);
        }
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : _writer.WriteNil();
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteElements(list);
    }

    template <class T>
    void Write(const std::deque<T>& queue) {
        WriteElements(queue);
    }

    template <class T>
    void Write(const Array2D<T>& grid) {
        // The cells are a nested array, so the outer count is 3 for a grid of any size. A grid of
        // 2 by 3 gives 2, 3 and an array of six cells, starting with (0,0), (0,1), (0,2), (1,0).
        _writer.WriteArrayHeader(3);
        Write(grid.Width());
        Write(grid.Height());
        WriteElements(grid);
    }

    template <class Key, class Value>
    void Write(const OrderedMap<Key, Value>& map) {
        // Counts pairs, not single values.
        _writer.WriteMapHeader(map.size());
        for (const auto& [key, value] : map) {
            Write(key);
            Write(value);
        }
    }

private:
    void WriteElements(const auto& elements) {
        _writer.WriteArrayHeader(elements.size());
        for (const auto& element : elements) Write(element);
    }

    PackedWriter& _writer;
};

}  // namespace orvalin::data
