#pragma once

#include <optional>
#include <string_view>

namespace orvalin::platform {

/// Switches that make the local providers fail, for tests and random play. They may be changed at any time.
struct LocalFaults {
    /// The run's switches. They start as the setting "local.faults" says.
    static LocalFaults& Instance();

    /// From names joined by commas, such as "ad_load,purchase". Nothing if one is unknown.
    static std::optional<LocalFaults> Parse(std::string_view names);

    bool AdStart = false;
    bool AdLoad = false;
    bool AdDisplay = false;
    bool StoreConnect = false;
    bool Purchase = false;
    bool SignIn = false;
    bool CloudOpen = false;
    bool CloudWrite = false;
    bool CloudRead = false;
    bool NotificationPermission = false;
    bool AnalyticsCheck = false;
};

}  // namespace orvalin::platform
