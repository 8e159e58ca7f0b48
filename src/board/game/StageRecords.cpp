#include "board/game/StageRecords.hpp"

#include <algorithm>
#include <limits>

#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::board {

int StarsOf(const data::StageData& stage, int score) {
    if (score >= stage.Star3Score) return Constant::ScoreStarRankCount;
    return score >= stage.Star2Score ? 2 : 1;
}

int RecordWin(const data::StageData& stage, int stars) {
    data::UserData& user = data::UserData::Instance();
    const auto& stages = data::DataManager::Instance().RawStageDataCollection.DataArray;

    int medals = 0;
    for (int index = user.ClearedStageCount(); index < stage.DataIndex; ++index) {
        user.AddStageInfo(stages.at(index)).SetClearCount(1);
        ++medals;
    }

    const int rankBefore = user.ClearRank(stage.DataIndex);
    data::PackedUserStageInfo* known = user.FindStageInfo(stage.DataIndex);
    data::PackedUserStageInfo& record = known ? *known : user.AddStageInfo(stage);
    // A save may hold anything: a count at its end stays there, and the gain is counted from the stars that the stage
    // list shows for the old rank.
    if (record.ClearCount() < std::numeric_limits<int>::max()) record.SetClearCount(record.ClearCount() + 1);
    record.SetClearRank(std::max(rankBefore, stars));
    const int starsBefore = std::clamp(rankBefore, 0, Constant::ScoreStarRankCount);
    return medals + std::max(stars - starsBefore, 0);
}

}  // namespace orvalin::board
