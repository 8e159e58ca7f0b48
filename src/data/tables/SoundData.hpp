#pragma once

#include <string>

#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// A row of the sound table. The game packs none: it plays its effects by number.
struct SoundData {
    int DataIndex = 0;
    std::string ID;
    std::string AudioPath;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.DataIndex, self.ID, self.AudioPath); }
};

using SoundDataCollection = RowCollection<SoundData>;

}  // namespace orvalin::data
