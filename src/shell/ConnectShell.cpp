/*
 * Lets the board and the services call the application through interfaces, without depending on
 * the shell's classes. Two adapters translate those calls: one serves the board, the other the
 * services. They hold no state and forward to the singletons at the time of each call.
 * ConnectShell has to run before either side first reaches for its interface.
 */
#include "shell/ConnectShell.hpp"

#include "board/BoardServices.hpp"
#include "engine/core/Log.hpp"
#include "services/Providers.hpp"
#include "services/ServiceHost.hpp"
#include "services/analytics/Attribution.hpp"
#include "services/server/AccountManager.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {
namespace {

// The board's side: it forwards the input block, turns a finished stage into a server report, and
// sends milestones to both event receivers.
class ShellForBoard final : public board::BoardServices {
    void SetPreventEmpty(bool isActive) override {
        // A director may let go of the block while the runtime ends.
        if (!ApplicationManager::IsInstanceNull()) ApplicationManager::Instance().SetPreventEmpty(isActive);
    }

    void ReportProgress(const board::StageReport& stage) override {
        const data::PlayRecordInfo& record = stage.Record;
        // Starts from the player's own report and adds the stage. Level, score and the ball and
        // block counts come from the stage itself, while gold, last chances and item uses come
        // from its play record.
        services::ProgressReport report = services::ProgressReport::ForThisPlayer();
        report.Level = stage.Level;
        report.IsSuccess = stage.IsSuccess;
        report.BallCount = stage.BallCount;
        report.TurnDownCount = stage.TurnDownCount;
        report.BallDataID = stage.BallDataID;
        report.LevelGold = record.StageGetGold;
        report.LastChanceCount = record.LastChanceRealLogCount;
        report.DestroyedBlockCount = stage.DestroyedBlockCount;
        report.TotalBlockCount = stage.TotalBlockCount;
        report.Score = stage.Score;
        // The position in this list tells the items apart, so the order from item 1 to item 5 must
        // stay.
        report.ItemUseCounts = {record.Item1UseCount, record.Item2UseCount, record.Item3UseCount, record.Item4UseCount,
                                record.Item5UseCount};
        // The outcome is only logged; nothing here sends a failed report again.
        services::AccountManager::Instance().LevelSet(
            report, [](bool result) { Log::Info("AccountManager.LevelSet result: {0}", result); });
    }

    void LogMilestone(const std::string& eventName) override {
        ApplicationManager::Instance().FBaseLogEvent(eventName, {{"count", "1"}});
        services::Providers::Instance().TheAttribution->SendEvent(eventName, {{"count", "1"}});
    }
};

// The services' side: mostly plain forwarding to the application, the scene registry and the
// screens.
class ShellForServices final : public services::ServiceHost {
    void SetPreventEmpty(bool isActive) override { ApplicationManager::Instance().SetPreventEmpty(isActive); }
    std::string GetCountryCode() override { return ApplicationManager::GetCountryCode(); }
    void LogCountEvent(const std::string& name) override { shell::LogCountEvent(name); }

    // To be asked before MainCanvas, because the registry's Instance throws while the main scene
    // has not loaded.
    bool IsSceneReady() override { return SceneInstanceManager::IsInstanceValid(); }
    SceneObject& MainCanvas() override { return SceneInstanceManager::Instance().MainCanvas->Object(); }
    void ForceSetupFromRemoveADItem() override { Screens::Instance().ForceSetupFromRemoveADItem(); }
    void RefreshShowHideStarterKit() override { Screens::Instance().RefreshShowHideStarterKit(); }
};

}  // namespace

void ConnectShell() {
    board::BoardServices::Install(std::make_unique<ShellForBoard>());
    services::ServiceHost::Install(std::make_unique<ShellForServices>());
}

}  // namespace orvalin::shell
