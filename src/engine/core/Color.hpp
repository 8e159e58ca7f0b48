/*
 * Keeps a colour as four plain floats and computes on them channel by channel, alpha included.
 * Nothing here clamps, so sums and products may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvalin {

/// Red, green, blue and straight alpha, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each shift brings one byte to the bottom and the mask drops the rest: 0xFF8000 gives 1,
        // about 0.502 and 0. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace orvalin
