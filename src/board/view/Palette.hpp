#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/Sorting.hpp"
#include "engine/render/TextMaterial.hpp"

namespace orvalin::board::view {

inline constexpr Color kNight = Color::Hex(0x1F2427);
inline constexpr Color kText = Color::Hex(0xF4F7F8);
inline constexpr Color kDayText = Color::Hex(0x2A3136);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kGo = Color::Hex(0x35C977);
inline constexpr Color kDanger = Color::Hex(0xE5484D);
inline constexpr Color kExtraBall = Color::Hex(0x5BE896);
inline constexpr Color kLaser = Color::Hex(0x3FD4FA);
inline constexpr Color kFire = Color::Hex(0xFF7A2E);
inline constexpr Color kMana = Color::Hex(0xA78BFF);

// The bricks, weak to strong.
inline constexpr Color kTeal = Color::Hex(0x12A98C);
inline constexpr Color kBlue = Color::Hex(0x2A8AE0);
inline constexpr Color kViolet = Color::Hex(0x7B5BE8);
inline constexpr Color kPink = Color::Hex(0xDF4687);
inline constexpr Color kOrange = Color::Hex(0xEC6C28);

inline constexpr TextMaterial kTextShadow{{0, -2}, kBlack.WithAlpha(0.35f)};

// From back to front. Texts have orders of their own, so that the sprites between them are drawn in one call. Effects
// stay on the game layer, where the frames of the HUD hide what reaches beyond the board.
inline constexpr Sorting kFieldSort{SortingLayer::Background, 0};
inline constexpr Sorting kBrickSort{SortingLayer::Game, 0};
inline constexpr Sorting kBrickFlashSort{SortingLayer::Game, 1};
inline constexpr Sorting kBrickTextSort{SortingLayer::Game, 2};
inline constexpr Sorting kGuideSort{SortingLayer::Game, 3};
/// Under the blast that threw it.
inline constexpr Sorting kDebrisSort{SortingLayer::Game, 3};
inline constexpr Sorting kBallSort{SortingLayer::Game, 4};
inline constexpr Sorting kEffectSort{SortingLayer::Game, 5};
inline constexpr Sorting kFloatingTextSort{SortingLayer::Game, 6};
inline constexpr Sorting kMarkerSort{SortingLayer::GameUI, 1};
inline constexpr Sorting kMarkerTextSort{SortingLayer::GameUI, 2};
/// Just behind a collectible on its flight over the HUD.
inline constexpr Sorting kFlyTrailSort{SortingLayer::UI, 9};

}  // namespace orvalin::board::view
