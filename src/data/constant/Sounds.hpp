/*
 * Numbers the sound effects from 0 to 25 without a gap. The order follows no category: the UI
 * effects are 0, 1, 7 to 9, 14, 17 and 19, so a range check cannot pick out a group. 0 is a real
 * effect and cannot stand for silence.
 */
#pragma once

/// The sound effects by number.
namespace orvalin::Constant {

// Sound effects
inline constexpr int AudEffID_UIDefault = 0;
inline constexpr int AudEffID_UICancel = 1;
inline constexpr int AudEffID_BrickDropDown = 2;
inline constexpr int AudEffID_BrickHit = 3;
inline constexpr int AudEffID_ItemLaser = 4;
inline constexpr int AudEffID_BlockWarning = 5;
inline constexpr int AudEffID_BlockBomb = 6;
inline constexpr int AudEffID_UIGameFail = 7;
inline constexpr int AudEffID_UIGameSuccess = 8;
inline constexpr int AudEffID_UIRewardGet = 9;
inline constexpr int AudEffID_ItemBallPlus = 10;
// Effects of game items are scattered too: this one is 11, while the iron block's is 22.
inline constexpr int AudEffID_GameItemAllBlockHPHalf = 11;
inline constexpr int AudEffID_BrickDestroy = 12;
inline constexpr int AudEffID_BrickIron = 13;
inline constexpr int AudEffID_UIResultGetStar = 14;
inline constexpr int AudEffID_GatherBalls = 15;
inline constexpr int AudEffID_Blank = 16;
inline constexpr int AudEffID_UIGameGetStarShort = 17;
inline constexpr int AudEffID_UserRewardGet = 18;
inline constexpr int AudEffID_UIBuy = 19;
inline constexpr int AudEffID_TitleCI = 20;
inline constexpr int AudEffID_UndoAnimClock = 21;
inline constexpr int AudEffID_ItemIronBlock = 22;
inline constexpr int AudEffID_Thunder = 23;
inline constexpr int AudEffID_GetMana = 24;
inline constexpr int AudEffID_AvailableSkill = 25;

}  // namespace orvalin::Constant
