#pragma once

/// The resource names of the packed tables.
namespace orvalin::data::TableNames {

inline constexpr char kBlocks[] = "Tables/Blocks";
inline constexpr char kBlockColors[] = "Tables/BlockColors";
/// The looks of the kinds, read by the board's view alone.
inline constexpr char kBrickLooks[] = "Tables/BrickLooks";
/// The kinds that the help explains, read by the help alone.
inline constexpr char kBrickHelp[] = "Tables/BrickHelp";
inline constexpr char kBalls[] = "Tables/Balls";
inline constexpr char kSettings[] = "Tables/Settings";
inline constexpr char kInfinityStages[] = "Tables/InfinityStages";
inline constexpr char kMarket[] = "Tables/Market";
inline constexpr char kItems[] = "Tables/Items";
inline constexpr char kLocalization[] = "Tables/Localization";
inline constexpr char kDailyRewards[] = "Tables/DailyRewards";
/// By A/B group.
inline constexpr const char* kStages[] = {"Tables/StagesA", "Tables/StagesB"};

}  // namespace orvalin::data::TableNames
