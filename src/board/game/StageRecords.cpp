#include "board/game/StageRecords.hpp"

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

    const int starsBefore = user.ClearRank(stage.DataIndex);
    data::PackedUserStageInfo* known = user.FindStageInfo(stage.DataIndex);
    data::PackedUserStageInfo& record = known ? *known : user.AddStageInfo(stage);
    record.SetClearCount(record.ClearCount() + 1);
    record.SetClearRank(std::max(starsBefore, stars));
    return medals + record.ClearRank() - starsBefore;
}

}  // namespace orvalin::board
