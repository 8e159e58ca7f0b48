#pragma once

/// Scores, stars, and when the stage rules bring mana, coins and help.
namespace orvalin::Constant {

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

}  // namespace orvalin::Constant
