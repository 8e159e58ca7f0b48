/*
 * Answers which rewards are open by comparing saved stamps and counters with today's date and the
 * ladder limits. It changes nothing; claiming happens elsewhere.
 */
#include "shell/RewardsDue.hpp"

#include <algorithm>

#include "data/constant/Economy.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Clock.hpp"

namespace orvalin::shell {

using data::UserData;

bool IsDailyRewardDue() {
    // A stamp equal to today means already taken; only an earlier one makes the reward due.
    return UserData::Instance().Service().DailyRewardDayResetTimeStamp() < Clock::Instance().Today();
}

bool IsVipOfTheDayDue() {
    return UserData::Instance().LogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp) <
           Clock::Instance().Today();
}

// A restored save may hold any number in either counter.

int SequentialRewardsTaken() {
    // A saved -3 counts as 0, and a number above the maximum counts as the maximum, so the ladder
    // then reads as finished and the result never exceeds the limit.
    return std::clamp(UserData::Instance().Service().SequentialRewardDay(), 0, Constant::SequentialRewardMaxCount);
}

int ParadeRewardsTaken() {
    return std::clamp(UserData::Instance().Service().ParadeRewardDay(), 0, Constant::ParadeRewardMaxCount);
}

bool HasSequentialRewardsLeft() {
    return SequentialRewardsTaken() < Constant::SequentialRewardMaxCount;
}

bool HasParadeRewardsLeft() {
    return ParadeRewardsTaken() < Constant::ParadeRewardMaxCount;
}

int StarsPerReward() {
    return data::DataManager::Instance().RawGameSettingDataCollection.DataSingle.MainReward_StarRequireCount;
}

}  // namespace orvalin::shell
