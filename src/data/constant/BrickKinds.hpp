/*
 * Names the integers with which a brick table row states a brick's behaviour and its item. The two
 * groups are separate number spaces: 12 is a coin as an action but mana as an item, so a value
 * means something only together with its column.
 */
#pragma once

/// The numbers that a brick table row uses for its behaviour and its item.
namespace orvalin::Constant {

// BlockData::ActionTypeInt; 0 is an ordinary brick
inline constexpr int BrickActionTypeShield = 1;
inline constexpr int BrickActionTypeAnchor = 2;
// A value of its own, not a set of flags. 3 happens to equal 1 | 2, but 5 is a bomb and not a
// shield with steel, so compare whole values instead of testing bits.
inline constexpr int BrickActionTypeAnchorShield = 3;
inline constexpr int BrickActionTypeSteel = 4;
inline constexpr int BrickActionTypeBomb = 5;
inline constexpr int BrickActionTypeVBomb = 6;
inline constexpr int BrickActionTypeHBomb = 7;
inline constexpr int BrickActionTypePBomb = 8;
inline constexpr int BrickActionTypeXBomb = 9;
inline constexpr int BrickActionTypeThunder = 10;
inline constexpr int BrickActionTypeWhite = 11;
inline constexpr int BrickActionTypeCoin = 12;
inline constexpr int BrickActionTypeMana = 13;

// BlockData::ItemTypeInt; 0 is not an item
inline constexpr int BrickItemTypeFan = 1;
inline constexpr int BrickItemTypeVLaser = 2;
inline constexpr int BrickItemTypeHLaser = 3;
inline constexpr int BrickItemTypeCLaser = 4;
inline constexpr int BrickItemTypeWarpEnter = 5;
inline constexpr int BrickItemTypeWarpExit = 6;
inline constexpr int BrickItemTypePLaser = 7;
inline constexpr int BrickItemTypeXLaser = 8;
inline constexpr int BrickItemTypeThunder = 9;
inline constexpr int BrickItemTypeRotator1 = 10;
inline constexpr int BrickItemTypeCoin = 11;
inline constexpr int BrickItemTypeMana = 12;
inline constexpr int BrickItemTypeGiftBox = 13;
// The extra-ball items stand apart at 101 to 105, so 14 to 100 name no item here.
inline constexpr int BrickItemTypeExtraBall1 = 101;
inline constexpr int BrickItemTypeExtraBall2 = 102;
inline constexpr int BrickItemTypeExtraBall3 = 103;
inline constexpr int BrickItemTypeExtraBall4 = 104;
inline constexpr int BrickItemTypeExtraBall5 = 105;

}  // namespace orvalin::Constant
