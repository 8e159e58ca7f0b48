#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvalin::services {

using StringTable = std::vector<std::pair<std::string, std::string>>;

struct AttributionOptions {
    std::string DeveloperKey;
    std::string AppID;
    bool CollectsDeviceID = false;
};

struct AdRevenueRecord {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    StringTable Details;
};

/// The attribution SDK. Events and revenue may be sent from any thread; it reports nothing back.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionOptions& options) = 0;
    virtual void SendEvent(const std::string& name, const StringTable& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace orvalin::services
