#pragma once

namespace orvalin::data {

/// What the player has used during one play of a stage.
struct PlayRecordInfo {
    int StageGetGold = 0;
    int Item1UseCount = 0;
    int Item2UseCount = 0;
    int Item3UseCount = 0;
    int Item4UseCount = 0;
    /// 1 once a turn has been undone.
    int Item5UseCount = 0;
    /// Last chances taken: the first count stops at 2, the second does not.
    int LastChanceCount = 0;
    int LastChanceRealLogCount = 0;
    bool UseFirstChance = false;
};

}  // namespace orvalin::data
