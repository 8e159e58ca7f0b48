/*
 * Checks the length and the leading '#' first, so that the digits read afterwards always fit 32
 * bits.
 */
#include "engine/core/Color.hpp"

#include <charconv>

namespace orvalin {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 0x80, 128 / 255 or about 0.502.
    return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f) : Hex(value);
}

}  // namespace orvalin
