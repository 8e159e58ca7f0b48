#pragma once

/// Which rewards the player can still take. The greeting, the menu, the results and the popups all ask here.
namespace orvalin::shell {

bool IsDailyRewardDue();

/// Whether the VIP popup has yet to be closed today, which is when a subscriber is paid.
bool IsVipOfTheDayDue();

/// The gifts of each ladder that were taken since its last reset, which is also the index of the next one.
int SequentialRewardsTaken();
int ParadeRewardsTaken();

bool HasSequentialRewardsLeft();
bool HasParadeRewardsLeft();

/// The price of one star reward.
int StarsPerReward();

}  // namespace orvalin::shell
