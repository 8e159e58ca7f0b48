#pragma once

#include <mutex>

#include "services/analytics/AnalyticsBackend.hpp"
#include "services/analytics/Attribution.hpp"

namespace orvalin::services {

/// Keeps what the measuring services are sent. Read it while no other thread is sending.
class RecordedEvents final : public AnalyticsBackend, public Attribution {
public:
    std::vector<std::pair<std::string, AnalyticsParameters>> Analytics;
    std::vector<std::pair<std::string, StringTable>> Attributed;
    std::vector<AdRevenueRecord> Revenue;

    void CheckDependencies(std::function<void(const DependencyStatus&)> /*onChecked*/) override {}
    void Start(const AttributionOptions& /*options*/) override {}

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        const std::scoped_lock lock(_lock);
        Analytics.emplace_back(name, parameters);
    }
    void SendEvent(const std::string& name, const StringTable& values) override {
        const std::scoped_lock lock(_lock);
        Attributed.emplace_back(name, values);
    }
    void LogAdRevenue(const AdRevenueRecord& record) override {
        const std::scoped_lock lock(_lock);
        Revenue.push_back(record);
    }

private:
    std::mutex _lock;
};

}  // namespace orvalin::services
