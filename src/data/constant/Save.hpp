#pragma once

#include <cstdint>

/// The save's format version, what a new player starts with, and the named values of the inventory.
namespace orvalin::Constant {

inline constexpr std::int64_t SaveDataVersion = 3;
inline constexpr int AppStartGoldQuantity = 200;
inline constexpr int AppStartStarQuantity = 0;
inline constexpr int GameItemAppStartCount = 3;
inline constexpr char DefaultBallDataID[] = "BAL001";

// Log items: the named values of the inventory
inline constexpr char InventoryItemLogID_ABTestingIndex[] = "ABTestingIndex";
inline constexpr char InventoryItemLogID_StageLastTouchIndex[] = "StageLastTouchIndex";
inline constexpr char InventoryItemLogID_SendFirstUserStage0[] = "SendFirstUserStage0";
inline constexpr char InventoryItemLogID_RemoveADS[] = "RemoveADS";
inline constexpr char InventoryItemLogID_HaveStarterKit[] = "HaveStarterKit";
inline constexpr char InventoryItemLogID_SubscriptionOpenTimeStamp[] = "SubscriptionOpenTimeStamp";
inline constexpr char InventoryItemLogID_SubscriptionExpireTimeStamp[] = "SubscriptionExpireTimeStamp";

}  // namespace orvalin::Constant
