#pragma once

#include "platform/local/analytics/EventFile.hpp"
#include "services/analytics/AnalyticsBackend.hpp"
#include "services/analytics/Attribution.hpp"
#include "services/analytics/GameAnalytics.hpp"

namespace orvalin::platform {

/// Stands in for all three measuring services, by writing to "events.jsonl" in the data folder. Nothing is sent.
class LocalAnalytics final : public services::AnalyticsBackend,
                             public services::Attribution,
                             public services::GameAnalytics {
public:
    LocalAnalytics();

    void CheckDependencies(std::function<void(const services::DependencyStatus&)> onChecked) override;
    void LogEvent(const std::string& name, const services::AnalyticsParameters& parameters) override;

    void Start(const services::AttributionOptions& options) override;
    void SendEvent(const std::string& name, const services::StringTable& values) override;
    void LogAdRevenue(const services::AdRevenueRecord& record) override;

    void Start(const std::string& build) override;

private:
    EventFile _events;
};

}  // namespace orvalin::platform
