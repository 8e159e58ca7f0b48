/*
 * Reads a format from the front, copying plain letters and replacing numbered placeholders, and
 * gives up at the first malformed one. With the values 3 and 5, `{0}/{1}` gives `3/5`.
 */
#include "framework/text/CompositeFormat.hpp"

#include <charconv>

namespace orvalin::framework {

std::optional<std::string> TryCompositeFormat(std::string_view format, std::span<const std::string> values) {
    std::string text;
    while (!format.empty()) {
        const char letter = format.front();
        // Doubled braces are recognised before placeholders, so `{{0}}` gives the text `{0}`.
        const bool isEscape = format.starts_with("{{") || format.starts_with("}}");
        format.remove_prefix(isEscape ? 2 : 1);
        if (isEscape || (letter != '{' && letter != '}')) {
            text += letter;
            continue;
        }

        std::size_t index = 0;
        const std::from_chars_result number = std::from_chars(format.data(), format.data() + format.size(), index);
        format.remove_prefix(static_cast<std::size_t>(number.ptr - format.data()));
        // `{}`, `{-1}` and `{0:N}` all fail here, since only digits may stand between the braces.
        const bool isPlaceholder = letter == '{' && number.ec == std::errc() && format.starts_with('}');
        if (!isPlaceholder || index >= values.size()) return std::nullopt;
        format.remove_prefix(1);
        text += values[index];
    }
    return text;
}

}  // namespace orvalin::framework
