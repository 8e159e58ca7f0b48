#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace orvalin {

/// The number that the whole text spells, if it does and the type can hold it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace orvalin
