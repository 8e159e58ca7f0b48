#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/codec/Named.hpp"
#include "data/codec/OrderedMap.hpp"
#include "data/constant/Save.hpp"
#include "data/save/PackedServiceData.hpp"
#include "data/save/PackedUserPersonalData.hpp"
#include "data/save/PackedUserStageInfo.hpp"
#include "data/save/PackedUserUnifiedInventory.hpp"

namespace orvalin::data {

/// The player's progress: the root of the user save. The optional parts are all present in a save that UserData holds.
struct PackedUserData {
    /// The keys of endless mode in GameModeIntDict.
    static constexpr char kBestScore[] = "BestScore";
    static constexpr char kBestTurn[] = "BestTurn";

    std::int64_t DataVersion = Constant::SaveDataVersion;
    std::optional<PackedServiceData> ThePackedServiceData;
    std::optional<PackedUserPersonalData> ThePackedUserPersonalData;
    /// One record for each cleared stage, at the position of its index.
    std::vector<PackedUserStageInfo> ThePackedUserStageInfo;
    std::optional<PackedUserUnifiedInventory> ThePackedUserUnifiedInventory;
    OrderedMap<GameModeType, OrderedMap<std::string, int>> GameModeIntDict;

    /// The position of each stage ID in ThePackedUserStageInfo. Not stored.
    std::map<std::string, std::size_t, std::less<>> UserStageInfoDict;

    /// Throws DecodeError when a stage record has no ID (nil), or shares it with another. An empty ID is an ID.
    void UpdateUserStageInfoDict();

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"DataVersion", self.DataVersion},
                        Named{"ThePackedServiceData", self.ThePackedServiceData},
                        Named{"ThePackedUserPersonalData", self.ThePackedUserPersonalData},
                        Named{"ThePackedUserStageInfo", self.ThePackedUserStageInfo},
                        Named{"ThePackedUserUnifiedInventory", self.ThePackedUserUnifiedInventory},
                        Named{"GameModeIntDict", self.GameModeIntDict});
    }
};

}  // namespace orvalin::data
