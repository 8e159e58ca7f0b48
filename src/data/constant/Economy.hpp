#pragma once

/// What things cost and what they reward, in gold, and the rules of the last chance.
namespace orvalin::Constant {

/// Nominal only: interstitials are paced by the cross-promotion setting.
inline constexpr int ADS_PlayShowCount = 3;
inline constexpr int RatingOpenStageIndex = 14;
inline constexpr int UndoTurnGoldQuantity = 200;
inline constexpr int LastChanceGoldQuantity = 900;
inline constexpr int LastChanceGoldDiscountQuantity = 600;
inline constexpr int GameFirstChanceAddExtraBallCount = 50;
/// Bottom rows cleared by a last chance.
inline constexpr int GameLastChanceDestroyBlockCount = 3;

// The gifts of the sequential and parade rewards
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

}  // namespace orvalin::Constant
