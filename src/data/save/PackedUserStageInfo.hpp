/*
 * Holds the results of one stage, with setters that report changes through the base record. The
 * values are stored as given: keeping the best rank or score is up to the caller.
 */
#pragma once

#include <string>

#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"
#include "data/save/NotifyingRecord.hpp"

namespace orvalin::data {

/// The player's record on a stage that they have cleared.
class PackedUserStageInfo : public NotifyingRecord {
public:
    int StageIndex() const { return _stageIndex; }
    void SetStageIndex(int value) { Set(_stageIndex, value); }

    // Returned as a NullableString so that UpdateUserStageInfoDict can tell an absent ID from an
    // empty one.
    const NullableString& StageID() const { return _stageID; }
    // Does not touch UserStageInfoDict, which keeps the old ID until it is rebuilt.
    void SetStageID(NullableString value) { Set(_stageID, std::move(value)); }

    int ClearCount() const { return _clearCount; }
    void SetClearCount(int value) { Set(_clearCount, value); }

    /// The most stars won, from 1 to 3.
    int ClearRank() const { return _clearRank; }
    void SetClearRank(int value) { Set(_clearRank, value); }

    int HighScore() const { return _highScore; }
    void SetHighScore(int value) { Set(_highScore, value); }

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"StageIndex", self._stageIndex}, Named{"StageID", self._stageID},
                        Named{"ClearCount", self._clearCount}, Named{"ClearRank", self._clearRank},
                        Named{"HighScore", self._highScore});
    }

private:
    int _stageIndex = 0;
    NullableString _stageID;
    int _clearCount = 0;
    // Starts at the lowest rank, not 0, while the clear count starts at 0.
    int _clearRank = 1;
    int _highScore = 1;
};

}  // namespace orvalin::data
