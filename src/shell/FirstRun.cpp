/*
 * Decides whether the player is new, records the first run and opens stage 0. The mark is a log
 * value in the save, which IsPending reads and Record sets.
 */
#include "shell/FirstRun.hpp"

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "services/server/AccountManager.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::shell::FirstRun {

bool IsPending() {
    return data::UserData::Instance().LogValue(Constant::InventoryItemLogID_SendFirstUserStage0) == 0;
}

void Record() {
    // Marked before the report goes out, so a report that fails is not repeated on the next run.
    data::UserData::Instance().SetLogValue(Constant::InventoryItemLogID_SendFirstUserStage0, 1);

    services::ProgressReport report = services::ProgressReport::ForThisPlayer();
    report.IsSuccess = true;
    services::AccountManager::Instance().LevelSet(
        report, [](bool result) { Log::Info("AccountManager.LevelSet[SendFirstUserStage0] result: {0}", result); });
    ApplicationManager::Instance().FBaseLogEvent("stage_0000", {{"count", "1"}});
}

void StartFirstStage() {
    // The canvases come on before the state changes. The message then carries index 0 in the
    // default Normal mode.
    SceneInstanceManager::Instance().OnReadyMainScene();
    SceneStateManager::Instance().SendMessage(SceneChangeStateMessage(SceneState::Game, 0));
}

}  // namespace orvalin::shell::FirstRun
