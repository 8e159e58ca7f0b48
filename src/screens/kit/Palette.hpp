#pragma once

#include "board/view/Palette.hpp"
#include "engine/core/Color.hpp"

namespace orvalin::screens::kit {

inline constexpr Color kBackground = board::view::kNight;
inline constexpr Color kPanel = Color::Hex(0x2A3136);
inline constexpr Color kRaised = Color::Hex(0x364047);
inline constexpr Color kLine = Color::Hex(0x4A565E);
/// The darkest: the track of a bar, the ground of a counter.
inline constexpr Color kWell = Color::Hex(0x14181A);

inline constexpr Color kDim = Color::Hex(0x93A1AA);

inline constexpr Color kVideo = Color::Hex(0x3FA9F5);

// Shared with the board.
using board::view::kDanger;
using board::view::kGo;
using board::view::kGold;
using board::view::kText;

// The bricks' colours also serve as accents.
using board::view::kBlue;
using board::view::kOrange;
using board::view::kPink;
using board::view::kTeal;
using board::view::kViolet;

constexpr Color Darkened(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

/// What reads well on a face of that colour.
constexpr Color InkOn(Color face) {
    const bool isBright = 0.3f * face.r + 0.6f * face.g + 0.1f * face.b > 0.55f;
    return isBright ? Darkened(face, 0.19f) : kText;
}

}  // namespace orvalin::screens::kit
