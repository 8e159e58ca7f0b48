/*
 * Turns the result of a play into a JSON request for the game server and interprets the reply.
 * LevelSet builds the body at once and leaves the sending to NetworkHelper's queue, so the reply
 * may come much later. OutcomeOf then reduces the reply text to true, false or nothing, which
 * decides whether and how the caller's callback runs.
 */
#include "services/server/AccountManager.hpp"

#include "data/codec/Json.hpp"
#include "data/save/UserData.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Environment.hpp"
#include "engine/scene/Singleton.hpp"
#include "services/Callback.hpp"
#include "services/ServiceHost.hpp"
#include "services/server/NetworkHelper.hpp"
#include "services/server/Respone.hpp"

namespace orvalin::services {
namespace {

std::string BodyOf(const ProgressReport& report) {
    // The keys are the server's, spelling and all.
    data::Json::Value body{{"bundle_id", report.BundleID},
                           {"muid", report.MUID},
                           {"version", report.Version},
                           {"level", report.Level},
                           {"sueccessyn", report.IsSuccess ? "Y" : "N"},
                           {"ballcnt", report.BallCount},
                           {"downcnt", report.TurnDownCount},
                           {"balltype", report.BallDataID},
                           {"levelgold", report.LevelGold},
                           {"nation", report.Nation},
                           {"lastchance", report.LastChanceCount},
                           {"breakblock", report.DestroyedBlockCount},
                           {"totalblock", report.TotalBlockCount},
                           {"score", report.Score}};
    // The item keys count from one, so index 0 becomes "item1" and the fifth count, the undo,
    // becomes "item5".
    for (std::size_t i = 0; i < report.ItemUseCounts.size(); ++i) {
        body[fmt::format("item{}", i + 1)] = report.ItemUseCounts[i];
    }
    return data::Json::ToText(body);
}

/// Nothing when the server declined.
std::optional<bool> OutcomeOf(const std::string& reply) {
    // This marker is not JSON, so it is tested before decoding. The request stays queued after it,
    // so a caller may get false several times before the final outcome.
    if (reply == NetworkHelper::kTransportError) return false;
    try {
        // STATUS false becomes an empty result, not false, since false is kept for failures. An
        // unreadable reply gives false as well, but it still counts as a reply for the queue, so
        // that report is not sent again.
        return data::Json::Decode<Respone>(reply).STATUS ? std::optional(true) : std::nullopt;
    } catch (const std::runtime_error& failure) {
        Log::Error("The reply to a progress report is unreadable: {}", failure.what());
        return false;
    }
}

}  // namespace

ProgressReport ProgressReport::ForThisPlayer() {
    const data::UserData& user = data::UserData::Instance();
    // The members not named here keep their defaults, zero, false or empty, until the caller fills
    // in the play's own figures.
    return {.BundleID = Environment::Instance().AppIdentifier,
            .MUID = user.Personal().MUID(),
            .Version = user.GetAppFullVersion(),
            .Nation = ServiceHost::Instance().GetCountryCode()};
}

AccountManager& AccountManager::Instance() {
    return Singleton<AccountManager>();
}

void AccountManager::LevelSet(const ProgressReport& report, std::function<void(bool)> onComplete) {
    NetworkHelper::RequestAddQueue("LevelSet/index/format/json", "POST", BodyOf(report),
                                   [onComplete = std::move(onComplete)](const std::string& reply) {
                                       // The condition tests whether there is an outcome, not its
                                       // value, so an outcome of false still reaches the callback.
                                       if (const auto outcome = OutcomeOf(reply)) Notify(onComplete, *outcome);
                                   });
}

}  // namespace orvalin::services
