#pragma once

/// The ways out of a game. Each ends the board first; a new game starts after the interstitial, if one is due.
namespace orvalin::screens {

/// Only ends the board, and closes what was opened for it.
void EndGame();

void LeaveForMenu();

/// `isFirstStage` exempts the start from the interstitial.
void LeaveForStage(int stageIndex, bool isFirstStage);

void LeaveForEndlessGame();

}  // namespace orvalin::screens
