#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace orvalin::services {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct DependencyStatus {
    bool IsAvailable = false;
    /// For the log.
    std::string Name;
};

/// Takes named events with typed parameters, and reports nothing back.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Calls `onChecked` once, on a worker thread, where the runtime's singletons can't be asked for.
    virtual void CheckDependencies(std::function<void(const DependencyStatus&)> onChecked) = 0;

    /// Safe on any thread.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace orvalin::services
