#pragma once

namespace orvalin::bot {

/// The stages before this one are for newcomers, and any aim must win them.
inline constexpr int kFirstTestingStage = 6;

/// The difficulty curve: a stage's hit points as a share of those at which the careful player wins half of its games.
double PressureOf(int stageNumber);

}  // namespace orvalin::bot
