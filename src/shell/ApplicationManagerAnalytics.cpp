/*
 * Turns game happenings into named analytics events and holds them back until the back end is
 * ready. The Log methods build a name and parameters and pass them to FBaseLogEvent, which sends
 * at once or queues. The readiness check sets a locked flag from its callback, and
 * ApplicationManager::Update calls FlushDeferredEvents, which empties the queue once that flag is
 * set.
 */
#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "services/Providers.hpp"
#include "services/analytics/Attribution.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {
namespace {

// Looked up at each send, so a queued event uses the provider that is in place when it is flushed.
// TheAnalytics must be set by then, as it is dereferenced unchecked.
services::AnalyticsBackend& Backend() {
    return *services::Providers::Instance().TheAnalytics;
}

// Gives the last part of the gold event's name, such as "Main", "Infinity" or "Normal_Result". The
// world is asked for its mode only during a game.
std::string GoldSpendPlace() {
    if (!IsInGame()) return "Main";
    const bool isEndless = board::GameManager::Instance().TheWorld.LastGameModeType == data::GameModeType::Infinity;
    return std::string(isEndless ? "Infinity" : "Normal") + (Screens::Instance().IsResultOpen() ? "_Result" : "");
}

/// Event names are split by the stage index, 300 stages to a band.
std::string Band(int stageIndex) {
    constexpr int kStagesPerBand = 300;
    constexpr int kBandCount = 4;
    // Index 299 falls in band 1, 300 in band 2 and 1199 in band 4. From 1200 on the band would be
    // 5, so the name carries no number; a negative index counts as 0.
    const int band = std::max(stageIndex, 0) / kStagesPerBand + 1;
    return band <= kBandCount ? std::to_string(band) : "";
}

services::AnalyticsParameter StageParameter(int stageIndex) {
    // The index counts from 0 and the reported stage from 1, so index 0 is sent as "1".
    return {"Stage", std::to_string(stageIndex + 1)};
}

}  // namespace

void ApplicationManager::CheckAnalyticsDependencies() {
    // Captures the shared state and not `this`, so that a late answer still finds a live mutex and
    // flag.
    Backend().CheckDependencies([readiness = _readiness](const services::DependencyStatus& status) {
        // The flag stays false here, so events go on waiting in the queue.
        if (!status.IsAvailable) {
            Log::Error("Analytics stay off; the status of their dependencies is {}", status.Name);
            return;
        }
        const std::scoped_lock lock(readiness->FBaseSyncObject);
        readiness->IsFBaseInitSync = true;
    });
}

bool ApplicationManager::IsAnalyticsReady() const {
    const std::scoped_lock lock(_readiness->FBaseSyncObject);
    return _readiness->IsFBaseInitSync;
}

void ApplicationManager::FBaseLogEvent(std::string name, services::AnalyticsParameters parameters) {
    auto send = [name = std::move(name), parameters = std::move(parameters)] { Backend().LogEvent(name, parameters); };
    if (IsAnalyticsReady()) return send();
    // The queue has no lock of its own, unlike the flag, so events must be logged on the thread
    // that runs Update.
    FBaseEvents.push_back({std::move(send)});
}

void ApplicationManager::FlushDeferredEvents() {
    if (FBaseEvents.empty() || !IsAnalyticsReady()) return;
    // Newest first.
    for (; !FBaseEvents.empty(); FBaseEvents.pop_back()) FBaseEvents.back().CapturedFunc();
}

void ApplicationManager::LogInGameFlowEvent(const std::string& key, const std::string& value) {
    FBaseLogEvent("FlowInGame", {{key, value}});
}

void ApplicationManager::LogEventService(const std::string& key, const std::string& value) {
    FBaseLogEvent("Service_" + key, {{"Value", value}});
}

void ApplicationManager::LogEventGoldSpend(const std::string& dataID) {
    const auto logBoth = [&](const std::string& prefix) {
        FBaseLogEvent(prefix + "_Total", {{"DataID", dataID}});
        FBaseLogEvent(prefix + "_" + GoldSpendPlace(), {{"DataID", dataID}});
    };
    logBoth("GoldSpend");

    data::UserData& user = data::UserData::Instance();
    // A positive time stamp marks a purchase whose first gold spending is still to be logged.
    // Clearing it makes the second pair of events go out once, until a new stamp is set.
    if (user.Personal().LastPurchaseAndGoldUseTimeStamp <= 0) return;
    user.Personal().LastPurchaseAndGoldUseTimeStamp = 0;
    user.PropertyChanged();
    logBoth("AfterFirstGoldSpend");
}

void ApplicationManager::LogEventLevelEnd(data::GameModeType modeType, bool isSuccess, bool isFirstTouch, int value) {
    if (modeType != data::GameModeType::Normal) return;
    // A first attempt that wins at index 300 sends GameEnd2_StageTotalFirst,
    // GameEnd2_StageWinFirst, GameEnd2_StageTotal and GameEnd2_StageWin, each with Stage "301". A
    // repeated loss sends only GameEnd2_StageTotal.
    const auto log = [&](const char* suffix) {
        FBaseLogEvent("GameEnd" + Band(value) + suffix, {StageParameter(value)});
    };
    if (isFirstTouch) log("_StageTotalFirst");
    if (isFirstTouch && isSuccess) log("_StageWinFirst");
    log("_StageTotal");
    if (isSuccess) log("_StageWin");
}

void ApplicationManager::LogEventLevelItem(int value) {
    const data::PlayRecordInfo& record = data::UserData::Instance().LastPlayRecordInfo;
    const std::string prefix = "GameEndItem" + Band(value);
    const auto logCount = [&](const char* suffix, const char* parameter, std::int64_t count) {
        // An unused item sends no event, so a missing event stands for a count of 0.
        if (count > 0) FBaseLogEvent(prefix + suffix, {StageParameter(value), {parameter, count}});
    };
    if (record.UseFirstChance) FBaseLogEvent(prefix + "_UseFirstChance", {StageParameter(value)});
    logCount("_LastChanceUse", "LastChanceRealLogCount", record.LastChanceRealLogCount);
    logCount("_Item1Use", "UseCount", record.Item1UseCount);
    logCount("_Item2Use", "UseCount", record.Item2UseCount);
    logCount("_Item3Use", "UseCount", record.Item3UseCount);
    logCount("_Item4Use", "UseCount", record.Item4UseCount);
}

void LogCountEvent(const std::string& name) {
    // The attribution SDK is called directly; only the analytics half passes the readiness gate
    // and may wait.
    services::Providers::Instance().TheAttribution->SendEvent(name, {{"count", "1"}});
    ApplicationManager::Instance().FBaseLogEvent(name, {{"count", "1"}});
}

}  // namespace orvalin::shell
