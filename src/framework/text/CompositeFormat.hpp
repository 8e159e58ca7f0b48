#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvalin::framework {

/// Puts the values in place of {0}, {1} and so on; {{ and }} stand for braces. Nothing when a brace is stray or a
/// placeholder has no value.
std::optional<std::string> TryCompositeFormat(std::string_view format, std::span<const std::string> values);

/// Numbers and texts as the values of a format.
template <class... Values>
std::vector<std::string> FormatValues(const Values&... values) {
    return {fmt::format("{}", values)...};
}

/// A bad format gives the empty text.
template <class... Values>
std::string CompositeFormat(std::string_view format, const Values&... values) {
    return TryCompositeFormat(format, FormatValues(values...)).value_or("");
}

}  // namespace orvalin::framework
