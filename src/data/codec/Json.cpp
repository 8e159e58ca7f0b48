/*
 * Parses JSON text into an object and fills single values from it, and turns built JSON back into
 * text. ParseObject checks the nesting before it parses and throws on failure, whereas the Read
 * methods never report a mismatch: they assign only when the source fits, so the caller's default
 * stays.
 */
#include "data/codec/Json.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/ParseNumber.hpp"

namespace orvalin::data::Json {
namespace {

/// Far beyond any of our records.
constexpr int kMaxDepth = 32;
constexpr int kIndent = 4;
/// Up to here a double holds every whole number.
constexpr double kLargestExactDouble = 0x1p53;

/// Looks at the brackets only, so that a hostile text is refused before anything is built from it.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        if (letter == '"') isInString = !isInString;
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (isInString && letter == '\\') ++i;
        if (!isInString && (letter == '[' || letter == '{')) ++depth;
        if (!isInString && (letter == ']' || letter == '}')) --depth;
    }
    return depth > kMaxDepth;
}

}  // namespace

nlohmann::json ParseObject(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw std::runtime_error("The JSON is nested too deeply");
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text ends here too: with exceptions off, the parser returns a discarded value,
    // which is no object.
    if (!parsed.is_object()) throw std::runtime_error("The text is not a JSON object");
    return parsed;
}

std::string ToText(const Value& value, Layout layout) {
    // An indent of -1 puts everything on one line.
    return value.dump(layout == Layout::Indented ? kIndent : -1, ' ', false, Value::error_handler_t::replace);
}

void Reader::Read(std::string& text) const {
    if (_source.is_string()) text = _source.get<std::string>();
}

void Reader::Read(bool& flag) const {
    if (_source.is_boolean()) flag = _source.get<bool>();
}

void Reader::Read(float& number) const {
    // Compared as a double before narrowing, so 1e39 leaves the field as it was.
    if (_source.is_number() && std::abs(_source.get<double>()) <= std::numeric_limits<float>::max()) {
        number = _source.get<float>();
    }
}

std::optional<std::int64_t> Reader::WholeNumber() const {
    // Must come first, because unsigned numbers also count as integers below, and one of 2^63 or
    // more would turn negative.
    if (_source.is_number_unsigned() && !std::in_range<std::int64_t>(_source.get<std::uint64_t>())) return std::nullopt;
    if (_source.is_number_integer()) return _source.get<std::int64_t>();
    if (_source.is_number_float()) {
        const auto number = _source.get<double>();
        // Accepts 3.0 as 3 and refuses 3.5.
        if (std::abs(number) <= kLargestExactDouble && std::trunc(number) == number) return std::llround(number);
    }
    if (_source.is_string()) return ParseNumber<std::int64_t>(_source.get_ref<const std::string&>());
    return std::nullopt;
}

const nlohmann::json& Reader::Member(std::string_view name) const {
    // Static, so that the returned reference stays valid. A missing member thus reads like a null
    // one.
    static const nlohmann::json kMissing;
    const auto found = _source.find(name);
    return found == _source.end() ? kMissing : *found;
}

}  // namespace orvalin::data::Json
