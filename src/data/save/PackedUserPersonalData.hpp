#pragma once

#include <cstdint>
#include <string>

#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"
#include "data/constant/Save.hpp"
#include "data/save/NotifyingRecord.hpp"

namespace orvalin::data {

/// Who the player is and what they have chosen.
class PackedUserPersonalData : public NotifyingRecord {
public:
    /// The player id that the servers see; a new save takes the device's.
    const std::string& MUID() const { return _muid; }
    void SetMUID(NullableString value) { Set(_muid, std::move(value)); }

    int LastPlayedStageIndex() const { return _lastPlayedStageIndex; }
    void SetLastPlayedStageIndex(int value) { Set(_lastPlayedStageIndex, value); }

    /// The board's skin: 0 is day and 1 is night.
    int SelectedSkinIndex() const { return _selectedSkinIndex; }
    void SetSelectedSkinIndex(int value) { Set(_selectedSkinIndex, value); }

    const std::string& SelectedBallID() const { return _selectedBallID; }
    void SetSelectedBallID(NullableString value) { Set(_selectedBallID, std::move(value)); }

    // Whoever writes these two calls UserData::PropertyChanged.
    /// The highest stage index ever started.
    int LastWillPlayStageIndex = -1;
    std::int64_t LastPurchaseAndGoldUseTimeStamp = 0;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"MUID", self._muid}, Named{"LastPlayedStageIndex", self._lastPlayedStageIndex},
                        Named{"SelectedSkinIndex", self._selectedSkinIndex},
                        Named{"SelectedBallID", self._selectedBallID},
                        Named{"LastWillPlayStageIndex", self.LastWillPlayStageIndex},
                        Named{"LastPurchaseAndGoldUseTimeStamp", self.LastPurchaseAndGoldUseTimeStamp});
    }

private:
    NullableString _muid;
    int _lastPlayedStageIndex = 0;
    int _selectedSkinIndex = 1;
    NullableString _selectedBallID = Constant::DefaultBallDataID;
};

}  // namespace orvalin::data
