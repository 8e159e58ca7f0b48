#pragma once

namespace orvalin::drive {

/// Makes the running game's player one who has cleared that many stages with one star and has been greeted today,
/// so that the menu opens without first-run prompts or the daily reward.
void BecomeReturningPlayer(int clearedStages);

}  // namespace orvalin::drive
