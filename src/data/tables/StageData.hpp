#pragma once

#include <string>

#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

struct StageData {
    /// The stage index: one less than the number that the player sees.
    int DataIndex = 0;
    std::string ID;
    /// Shown as it stands; not a localization key.
    std::string Text;
    std::string IconPath;
    int BallCount = 0;
    std::string MapFilePath;
    int Star2Score = 0;
    int Star3Score = 0;
    /// Whether a coin brick is placed until the stage has been cleared.
    bool NeedCollectCoinBlock = false;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.Text, self.IconPath, self.BallCount, self.MapFilePath,
                         self.Star2Score, self.Star3Score, self.NeedCollectCoinBlock);
    }
};

using StageDataCollection = RowCollection<StageData>;

}  // namespace orvalin::data
