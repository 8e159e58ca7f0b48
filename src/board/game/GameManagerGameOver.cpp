// How a game is closed.

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/BoardServices.hpp"
#include "board/aiming/BallDragController.hpp"
#include "board/game/GameManager.hpp"
#include "board/game/StageRecords.hpp"
#include "data/constant/Ids.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"

namespace orvalin::board {
namespace {

/// The price of a last chance stops rising after so many.
constexpr int kMaxLastChanceCount = 2;

/// Moves the count of stages reached on by one if this stage lies beyond it, and tells whether it did.
bool TouchStage(int stageIndex) {
    data::UserData& user = data::UserData::Instance();
    const std::int64_t reached = user.LogValue(Constant::InventoryItemLogID_StageLastTouchIndex);
    if (stageIndex <= reached) return false;
    user.SetLogValue(Constant::InventoryItemLogID_StageLastTouchIndex, reached + 1);
    return true;
}

}  // namespace

void GameManager::OnMsg_GameOverOVWorldMessage(const GameOverOVWorldMessage& message) {
    // The thunderbolt can end a game whose shot is still to come.
    BoardScene::Instance().TheBallDragController->Disarm();
    data::UserData::Instance().SetMainMenuFreeGold(false);
    if (message.IsSuccess) return OnGameOver(true);
    RestartRoutine(_failDirector, etorGameOverOVWorldDirector());
}

void GameManager::OnLastChance(bool use) {
    if (use) {
        data::PlayRecordInfo& record = data::UserData::Instance().LastPlayRecordInfo;
        record.LastChanceCount = std::min(record.LastChanceCount + 1, kMaxLastChanceCount);
        ++record.LastChanceRealLogCount;
    }
    TheWorld.ExecLastChance(use);
}

void GameManager::OnGameOver(bool isSuccess) {
    if (TheWorld.IsEndless()) {
        ManaBrickCreateStep = 0;
        // It counts as a game of the first stage.
        TouchStage(0);
        return BoardScreens::Instance().OpenInfinityResult();
    }

    const data::StageData& stage = TheWorld.TheStageData;
    ReportStage(isSuccess);
    const bool isFirstTouch = TouchStage(stage.DataIndex);
    if (!isSuccess) {
        LastStageFailIndex = stage.DataIndex;
        ++ManaBrickCreateStep;
        return BoardScreens::Instance().OpenStageFailed();
    }

    ManaBrickCreateStep = 0;
    const int stars = StarsOf(stage, TheWorld.Score);
    const int medals = RecordWin(stage, stars);
    const auto milestone = Constant::AFEventStageDict.find(stage.DataIndex + 1);
    if (isFirstTouch && milestone != Constant::AFEventStageDict.end()) {
        BoardServices::Instance().LogMilestone(milestone->second);
    }
    BoardScreens::Instance().OpenStageCleared(stars, medals);
}

void GameManager::ReportStage(bool isSuccess) const {
    const data::PlayRecordInfo& record = data::UserData::Instance().LastPlayRecordInfo;
    BoardServices::Instance().ReportProgress({
        .Level = TheWorld.TheStageData.DataIndex + 1,
        .IsSuccess = isSuccess && record.LastChanceCount < 1,
        .BallCount = BallCount,
        .TurnDownCount = TheWorld.TurnCount,
        .BallDataID = SelectedBallData.ID,
        .DestroyedBlockCount = TheWorld.TheBTStageAppearanceParam.DestroyedObjectiveBlockCount,
        .TotalBlockCount = TheWorld.TheBTStageAppearanceParam.TotalObjectiveBlockCount,
        .Score = TheWorld.Score,
        .Record = record,
    });
}

}  // namespace orvalin::board
