#pragma once

#include "engine/core/Color.hpp"

namespace orvalin::screens::kit {

inline constexpr Color kBackground = Color::Hex(0x1F2427);
inline constexpr Color kPanel = Color::Hex(0x2A3136);
inline constexpr Color kRaised = Color::Hex(0x364047);
inline constexpr Color kLine = Color::Hex(0x4A565E);
/// The darkest: the track of a bar, the ground of a counter.
inline constexpr Color kWell = Color::Hex(0x14181A);

inline constexpr Color kText = Color::Hex(0xF4F7F8);
inline constexpr Color kDim = Color::Hex(0x93A1AA);

inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kGo = Color::Hex(0x35C977);
inline constexpr Color kVideo = Color::Hex(0x3FA9F5);
inline constexpr Color kDanger = Color::Hex(0xE5484D);

// The bricks' colours, weak to strong, also serve as accents.
inline constexpr Color kTeal = Color::Hex(0x12A98C);
inline constexpr Color kBlue = Color::Hex(0x2A8AE0);
inline constexpr Color kViolet = Color::Hex(0x7B5BE8);
inline constexpr Color kPink = Color::Hex(0xDF4687);
inline constexpr Color kOrange = Color::Hex(0xEC6C28);

constexpr Color Darkened(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

/// What reads well on a face of that colour.
constexpr Color InkOn(Color face) {
    const bool isBright = 0.3f * face.r + 0.6f * face.g + 0.1f * face.b > 0.55f;
    return isBright ? Darkened(face, 0.19f) : kText;
}

}  // namespace orvalin::screens::kit
