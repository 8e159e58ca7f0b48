/*
 * Rebuilds the lookup from stage ID to list position, refusing absent and duplicate IDs.
 */
#include "data/save/PackedUserData.hpp"

#include "data/codec/DecodeError.hpp"

namespace orvalin::data {

void PackedUserData::UpdateUserStageInfoDict() {
    UserStageInfoDict.clear();
    for (const PackedUserStageInfo& stage : ThePackedUserStageInfo) {
        if (stage.StageID().IsAbsent()) throw DecodeError("a stage record has no ID");
        // Each earlier record added exactly one entry, so the size is this record's position: 2
        // for the third.
        if (!UserStageInfoDict.emplace(stage.StageID(), UserStageInfoDict.size()).second) {
            throw DecodeError("two stage records have the ID " + stage.StageID());
        }
    }
}

}  // namespace orvalin::data
