/*
 * Starts a stage on a map requested from the stage editor instead of one from the resources. The
 * stage's table row still supplies the ball count and the scores; only the map comes from the
 * reply. The counters are reset before the request, and the world starts after the reply has been
 * converted and checked.
 */
#include <fmt/core.h>

#include "board/InputBlock.hpp"
#include "board/game/GameManager.hpp"
#include "data/constant/Ids.hpp"
#include "data/editor/EditorStage.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::board {

void GameManager::WebStartStage(int stageIndex, std::function<void()> onCompleteAction) {
    CountPlay();
    RestartRoutine(_stageStart, etorWebStartStage(stageIndex, std::move(onCompleteAction)));
}

Routine GameManager::etorWebStartStage(int stageIndex, std::function<void()> onCompleteAction) {
    // A failure in here is logged, and ends the routine.
    const data::StageData stage = data::DataManager::Instance().RawStageDataCollection.DataArray.at(stageIndex);
    PrepareStage(stage);
    const InputBlock block;

    // Stage numbers in the path count from one and have four digits: index 0 asks for 0001.
    const std::string rest = fmt::format("/load/{}/{}/{:04}", Constant::EditorDefaultUserName,
                                         Constant::EditorDefaultWorkSheet, stageIndex + 1);
    const data::EditorDataProtocol request;
    std::optional<data::EditorDataProtocol> sent;
    // The reply is copied into a local of this routine, which outlives the awaited request.
    const std::function keep = [&sent](const data::ResponseData* reply) {
        if (reply) sent = reply->TheEditorDataProtocol;
    };
    co_await data::DataManager::etorRequest(rest, request, keep);
    if (!sent) throw std::runtime_error("The editor sent no stage for " + rest);

    data::StageMapData map = data::EditorStage::ToMap(*sent, data::DataManager::Instance().RawBlockDataCollection);
    // The index now follows the ID in the map that came, replacing the one PrepareStage set.
    StageIndex = data::EditorStage::IndexOf(map.StageID);
    if (BeginStage(std::move(map), stage) && onCompleteAction) onCompleteAction();
}

}  // namespace orvalin::board
