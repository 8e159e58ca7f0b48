#pragma once

namespace orvalin::data {

struct GameSettingData {
    float GameShooting_AngleMin = 0;
    /// The stars that one star reward takes, and the gold it pays.
    int MainReward_StarRequireCount = 0;
    int MainReward_StarRewardGoldQuantity = 0;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.GameShooting_AngleMin, self.MainReward_StarRequireCount,
                         self.MainReward_StarRewardGoldQuantity);
    }
};

struct GameSettingDataCollection {
    GameSettingData DataSingle;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.DataSingle); }
};

}  // namespace orvalin::data
