/*
 * Describes one row of the daily rewards, whose reward is decoded as JSON text and has to be
 * parsed into CustomDataHashtable afterwards, since Fields passes on only the text.
 */
#pragma once

#include <string>

#include "data/tables/RewardBundle.hpp"
#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

struct DailyRewardData {
    int DataIndex = 0;
    std::string ID;
    std::string Name;
    /// The reward, as JSON.
    std::string CustomData;
    /// CustomData parsed. Not stored.
    RewardBundle CustomDataHashtable;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.Name, self.CustomData);
    }
};

using DailyRewardDataCollection = RowCollection<DailyRewardData>;

}  // namespace orvalin::data
