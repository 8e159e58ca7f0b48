#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enumerations.hpp"
#include "data/GridCoordinate.hpp"

/// The game's fixed values. Lengths are world units, times seconds and angles degrees, unless the name says otherwise.
namespace orvalin::Constant {

// Save and economy
inline constexpr std::int64_t SaveDataVersion = 3;
inline constexpr int AppStartGoldQuantity = 200;
inline constexpr int AppStartStarQuantity = 0;
inline constexpr int GameItemAppStartCount = 3;
inline constexpr char DefaultBallDataID[] = "BAL001";
/// Nominal only: interstitials are paced by the cross-promotion setting.
inline constexpr int ADS_PlayShowCount = 3;
inline constexpr int RatingOpenStageIndex = 14;
inline constexpr int UndoTurnGoldQuantity = 200;
inline constexpr int LastChanceGoldQuantity = 900;
inline constexpr int LastChanceGoldDiscountQuantity = 600;
inline constexpr int GameFirstChanceAddExtraBallCount = 50;
/// Bottom rows cleared by a last chance.
inline constexpr int GameLastChanceDestroyBlockCount = 3;
inline constexpr char Service_DefaultCountryCode[] = "AA";
inline constexpr char EDITORService_DefaultCountryCode[] = "BB";

// Log items: the named values of the inventory
inline constexpr char InventoryItemLogID_ABTestingIndex[] = "ABTestingIndex";
inline constexpr char InventoryItemLogID_StageLastTouchIndex[] = "StageLastTouchIndex";
inline constexpr char InventoryItemLogID_SendFirstUserStage0[] = "SendFirstUserStage0";
inline constexpr char InventoryItemLogID_RemoveADS[] = "RemoveADS";
inline constexpr char InventoryItemLogID_HaveStarterKit[] = "HaveStarterKit";
inline constexpr char InventoryItemLogID_SubscriptionOpenTimeStamp[] = "SubscriptionOpenTimeStamp";
inline constexpr char InventoryItemLogID_SubscriptionExpireTimeStamp[] = "SubscriptionExpireTimeStamp";

// Game items
inline constexpr char GameInvenItemID_AllBlockHPHalf[] = "ITM001";
inline constexpr char GameInvenItemID_RandomLaser[] = "ITM002";
inline constexpr char GameInvenItemID_IronBlock[] = "ITM003";
inline constexpr char GameInvenItemID_ThunderBolt[] = "ITM004";

// Addresses, read from the settings; empty when none is set
std::string URL_RatingGameAndroid();
std::string URL_RatingGameIOS();
std::string URL_ShareGameAndroid();
std::string URL_ShareGameIOS();
std::string URL_MoreGameAndroid();
std::string URL_MoreGameIOS();
std::string URL_Terms();
/// Without a slash at its end; empty when there is no editor.
std::string EditorServerURL();

// Stage editor
inline constexpr char EditorDefaultUserName[] = "orvalin";
inline constexpr char EditorDefaultWorkSheet[] = "normal";
inline constexpr char EditorDefaultStageID[] = "stage0001";
inline constexpr char EditorDefaultBrushColor[] = "BKC001";

// Text
inline constexpr char DefaultFormatting[] = "{0}";
inline constexpr int SBCapacityShort = 16;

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

// Physics layers
inline constexpr int LayerBrick = 9;
inline constexpr int LayerSideUpBound = 10;
inline constexpr int LayerReturnBound = 11;
inline constexpr int LayerItemIronBlock = 14;
inline constexpr int CastBrickLayerMask =
    1 << LayerBrick | 1 << LayerSideUpBound | 1 << LayerReturnBound | 1 << LayerItemIronBlock;
inline constexpr int CapacityActorCount = 200;

// Balls, aiming and bricks
inline constexpr float DefaultBallSpeed = 15.0f;
inline constexpr float WorldBallShootingDelay = 0.0667f;
inline constexpr float WorldBlockAppearanceDelay = 0.00001f;
inline constexpr float ShootingMinAngle = 5.0f;
inline constexpr float ReflectThresholdsAngle = 0.05f;
inline constexpr float ReflectThresholdsDirElement = 0.998f;
inline constexpr float ReflectRotateVelocity = 1080.0f;
inline constexpr float PhysicReturnDamp = 0.96f;
inline constexpr float PhysicReturnMinSpeed = 6.0f;
inline constexpr float BallCloseReturnPointSqrDist = 0.1f;
inline constexpr float ReturnBallClampOffsetX = 3.45f;
inline constexpr float BallGatherGravity = 50.0f;
inline constexpr float BricksGravity = -0.2f;
inline constexpr int BallDotLineCount = 2;
inline constexpr int BallDotLineRendererPointCount = 3;

/// From each of these moments of a volley (in unscaled time) the game runs at the matching scale.
inline constexpr std::array GameSpeedUpTimes = {8.0f, 12.0f};
inline constexpr std::array GameSpeedUpScales = {1.667f, 2.334f};

// Scoring and stage rules
inline constexpr int BlockDestroyBaseScore = 10;
inline constexpr int BlockDestroyComboScore = 5;
inline constexpr int ScoreStarRankCount = 3;
inline constexpr int StageIndexManaCreate = 30;
inline constexpr float ManaCreateBaseProbability = 0.1f;
/// Added for each failure in a row on the same stage.
inline constexpr float ManaCreateStepProbability = 0.1f;
inline constexpr float ManaCreateMaxProbability = 0.5f;
inline constexpr int CoinItemTypeMinCount = 3;
inline constexpr int CoinItemTypeMaxCount = 5;
inline constexpr int ManaItemTypeMinCount = 4;
inline constexpr int ManaItemTypeMaxCount = 7;
inline constexpr int ManaItemTypeUseCount = 7;
inline constexpr int GroupColorElementCount = 5;
inline constexpr int GameIntroHelpShowStageIndex = 0;
inline constexpr int GameSkillHelpShowStageIndex = 2;
inline constexpr int GameItemHelpShowStageIndex = 4;

// BlockData::ActionTypeInt; 0 is an ordinary brick
inline constexpr int BrickActionTypeShield = 1;
inline constexpr int BrickActionTypeAnchor = 2;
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
inline constexpr int BrickItemTypeExtraBall1 = 101;
inline constexpr int BrickItemTypeExtraBall2 = 102;
inline constexpr int BrickItemTypeExtraBall3 = 103;
inline constexpr int BrickItemTypeExtraBall4 = 104;
inline constexpr int BrickItemTypeExtraBall5 = 105;

// The reach of brick effects, in cells
inline constexpr int BrickShieldOpenOdd = 1;
inline constexpr int BrickBombAffectCount = 1;
inline constexpr int BrickBombHVAffectCount = 13;
inline constexpr int BrickBombXAffectCount = 11;
inline constexpr int BrickCLaserAffectCount = 1;
inline constexpr int BrickLaserHVAffectCount = 13;
inline constexpr int BrickLaserXAffectCount = 11;
inline constexpr float BrickFanUpAngleRange = 60.0f;

// Rewards, in gold
inline constexpr int SequentialReward1 = 30;
inline constexpr int SequentialReward2 = 60;
inline constexpr int SequentialReward3 = 100;
inline constexpr int SequentialRewardMaxCount = 3;
inline constexpr float SequentialRewardEachTick = 1.0f / SequentialRewardMaxCount;
inline constexpr int ParadeReward1 = 10;
inline constexpr int ParadeReward2 = 30;
inline constexpr int ParadeReward3 = 40;
inline constexpr int ParadeReward4 = 100;
inline constexpr int ParadeReward5 = 160;
inline constexpr int ParadeRewardMaxCount = 5;

// Resource names of maps
inline constexpr char MapData_APathFormat[] = "MapData/{0}";
inline constexpr char MapData_BPathFormat[] = "MapData_B/{0}";
inline constexpr char InifinityMapDataPathFormat[] = "InfinityMapData/{0}";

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

/// The attribution event of each milestone, by stage number.
extern const std::map<int, std::string> AFEventStageDict;

/// The value with exactly this name or this decimal number; the first value for any other text.
data::BallReflectType ParseBallReflectType(std::string_view text);
data::ShopType ParseShopType(std::string_view text);
data::ItemType ParseItemType(std::string_view text);
data::GameModeType ParseGameModeType(std::string_view text);

}  // namespace orvalin::Constant
