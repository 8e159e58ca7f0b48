/*
 * Turns the calls of three measuring services into lines of one event file, each marked with the
 * service that it came from. The calls share a single EventFile, whose lock lets them come from
 * different threads. None of them tells its caller whether the line was written.
 */
#include "platform/local/analytics/LocalAnalytics.hpp"

#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Files.hpp"
#include "platform/local/LocalFaults.hpp"
#include "platform/local/ProviderHost.hpp"

namespace orvalin::platform {
namespace {

using services::AnalyticsParameters;

constexpr char kAttribution[] = "attribution";

// The table's entries follow the given parameters, and EventFile stores them by name, so a later
// one wins: a detail named "currency" would replace the record's own.
AnalyticsParameters Appended(AnalyticsParameters parameters, const services::StringTable& table) {
    for (const auto& [name, value] : table) parameters.push_back({name, value});
    return parameters;
}

}  // namespace

// The data folder is read once, here, so it must be settled before this object is made.
LocalAnalytics::LocalAnalytics()
    : _events(Files::Instance(), Clock::Instance(), Environment::Instance().DataFolder + "/events.jsonl") {}

// The fault is read on the calling thread, but the answer comes on the worker thread, so onChecked
// must be fit to run there.
void LocalAnalytics::CheckDependencies(std::function<void(const services::DependencyStatus&)> onChecked) {
    const bool isAvailable = !LocalFaults::Instance().AnalyticsCheck;
    ProviderHost::Instance().RunOnWorker([onChecked = std::move(onChecked), isAvailable] {
        onChecked({isAvailable, isAvailable ? "Available" : "Unavailable"});
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _events.Write("analytics", name, parameters);
}

void LocalAnalytics::Start(const services::AttributionOptions& /*options*/) {
    _events.Write(kAttribution, "start", {});
}

void LocalAnalytics::SendEvent(const std::string& name, const services::StringTable& values) {
    _events.Write(kAttribution, name, Appended({}, values));
}

void LocalAnalytics::LogAdRevenue(const services::AdRevenueRecord& record) {
    _events.Write(kAttribution, "ad_revenue",
                  Appended({{"monetization_network", record.MonetizationNetwork},
                            {"mediation_network", record.MediationNetwork},
                            {"currency", record.Currency},
                            {"revenue", record.Revenue}},
                           record.Details));
}

void LocalAnalytics::Start(const std::string& build) {
    _events.Write("game", "start", {{"build", build}});
}

}  // namespace orvalin::platform
