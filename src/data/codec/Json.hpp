#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/codec/Named.hpp"

/// The JSON form of records that list their fields with `NameKeyed`. Heavy to compile: for source files only.
namespace orvalin::data::Json {

using Value = nlohmann::ordered_json;

enum class Layout { Compact, Indented };

/// Throws `std::runtime_error` unless the text is one object of a sane depth.
nlohmann::json ParseObject(std::string_view text);

/// Bytes that are not UTF-8 are written as the replacement character.
std::string ToText(const Value& value, Layout layout = Layout::Compact);

/// Fills a value from JSON. What is missing, null, of another kind or out of range leaves the default in place.
class Reader {
public:
    explicit Reader(const nlohmann::json& source) : _source(source) {}

    void Read(std::string& text) const;
    void Read(bool& flag) const;
    void Read(float& number) const;

    template <std::integral T>
    void Read(T& number) const {
        if (const auto whole = WholeNumber(); whole && std::in_range<T>(*whole)) number = static_cast<T>(*whole);
    }

    template <class T>
    void Read(std::vector<T>& list) const {
        if (!_source.is_array()) return;
        list.clear();
        for (const nlohmann::json& element : _source) Reader(element).Read(list.emplace_back());
    }

    template <class T>
    void Read(std::optional<T>& value) const {
        if (!_source.is_null()) Read(value.emplace());
    }

    template <class Record>
    requires requires(Record& record, const Reader& reader) { Record::Fields(record, reader); }
    void Read(Record& record) const { Record::Fields(record, *this); }

    template <class... T>
    void NameKeyed(Named<T>... fields) const {
        (Reader(Member(fields.Name)).Read(fields.Value), ...);
    }

private:
    /// Servers also send numbers as text, and whole ones with a fraction of zero.
    std::optional<std::int64_t> WholeNumber() const;
    const nlohmann::json& Member(std::string_view name) const;

    const nlohmann::json& _source;
};

/// Builds the JSON of a value; the keys of a record keep their order.
class Writer {
public:
    template <class T>
    static Value Write(const T& value) {
        if constexpr (requires(Writer & writer) { T::Fields(value, writer); }) {
            Writer writer;
            T::Fields(value, writer);
            return std::move(writer._object);
        } else {
            return value;
        }
    }

    template <class T>
    static Value Write(const std::vector<T>& list) {
        Value array = Value::array();
        for (const T& element : list) array.push_back(Write(element));
        return array;
    }

    template <class T>
    static Value Write(const std::optional<T>& value) {
        return value ? Write(*value) : Value();
    }

    template <class... T>
    void NameKeyed(Named<T>... fields) {
        ((_object[std::string(fields.Name)] = Write(fields.Value)), ...);
    }

private:
    Value _object = Value::object();
};

/// Throws `std::runtime_error` when the text is no JSON object.
template <class Record>
Record Decode(std::string_view text) {
    const nlohmann::json object = ParseObject(text);
    Record record;
    Reader(object).Read(record);
    return record;
}

template <class Record>
std::optional<Record> TryDecode(std::string_view text) {
    try {
        return Decode<Record>(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

template <class Record>
std::string Encode(const Record& record, Layout layout = Layout::Compact) {
    return ToText(Writer::Write(record), layout);
}

}  // namespace orvalin::data::Json
