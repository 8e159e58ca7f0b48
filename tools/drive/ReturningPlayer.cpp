/*
 * Writes a returning player's progress and today's greetings into the running game's user data.
 */
#include "drive/ReturningPlayer.hpp"

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Clock.hpp"

namespace orvalin::drive {

void BecomeReturningPlayer(int clearedStages) {
    data::UserData& user = data::UserData::Instance();
    const Ticks today = Clock::Instance().Today();
    user.SetLogValue(Constant::InventoryItemLogID_SendFirstUserStage0, 1);
    user.SetLogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, today);
    user.Service().SetDailyRewardDayResetTimeStamp(today);
    // The index counts from 0, so with 4 cleared stages it is 4, which is stage 5, the next to
    // play. A count beyond the table makes `at` throw below.
    user.Personal().SetLastPlayedStageIndex(clearedStages);
    for (int stage = 0; stage < clearedStages; ++stage) {
        user.AddStageInfo(data::DataManager::Instance().RawStageDataCollection.DataArray.at(stage));
    }
}

}  // namespace orvalin::drive
