#pragma once

#include <array>
#include <vector>

#include "data/GridCoordinate.hpp"

/// The reference screen and the board's grid. Lengths are world units unless the name says otherwise.
namespace orvalin::Constant {

// Screen and grid
inline constexpr int ReferenceWidth = 720;
inline constexpr int ReferenceHeight = 1280;
inline constexpr float ReferenceCameraSize = 6.4f;
inline constexpr int GameGridXCount = 11;
inline constexpr int GameGridLogicalYCount = 15;
inline constexpr int GameGridScreenYCount = 13;
inline constexpr int GameGridPixelSize = 64;
inline constexpr float GameGridSize = 0.64f;
inline constexpr float GameGridMarginSize = 0.04f;
inline constexpr float GameBoardXMidOffset = 3.52f;
inline constexpr float GameBallCountUIBoardOffsetX = 5.888f;
inline constexpr float GameItemIronBlockSize = 3.2f;
inline constexpr float GameItemIronBlockHalfSize = 1.6f;
inline constexpr float BigTypeTextSize = 0.5f;
inline constexpr int GridXYCacheCount = 26;
inline constexpr int BallPixelSizeMin = 18;
inline constexpr int StageSelectCellViewCount = 5;
inline constexpr float StageSelectGotoMainMenuStartOffset = -2.5f;
inline constexpr char SkinDay_GameBG[] = "#ECE5D1";
inline constexpr char SkinNight_GameBG[] = "#1F2427";

/// The height of a cell: GameGridSize until the menu squeezes the board under a tall banner.
float GameGridSizeY();
void SetGameGridSizeY(float size);
/// The vertical scale of the layout: 1 until the menu squeezes the board.
float ScreenYScaleFactor();
void SetScreenYScaleFactor(float factor);

/// List d holds every offset within d cells except (0, 0), by ascending X and then Y.
extern const std::array<std::vector<data::GridCoordinate>, GameGridXCount> GridAroundRelativeXY;

}  // namespace orvalin::Constant
