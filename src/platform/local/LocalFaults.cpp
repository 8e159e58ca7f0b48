/*
 * Turns a list of names into failure switches through a table that pairs each name with a member
 * pointer. Instance parses the setting once, when no instance exists yet, so switches changed
 * during the run are not reset.
 */
#include "platform/local/LocalFaults.hpp"

#include <algorithm>
#include <utility>

#include "engine/io/Settings.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::platform {
namespace {

constexpr std::pair<std::string_view, bool LocalFaults::*> kSwitches[] = {
    {"ad_start", &LocalFaults::AdStart},
    {"ad_load", &LocalFaults::AdLoad},
    {"ad_display", &LocalFaults::AdDisplay},
    {"store_connect", &LocalFaults::StoreConnect},
    {"purchase", &LocalFaults::Purchase},
    {"sign_in", &LocalFaults::SignIn},
    {"cloud_open", &LocalFaults::CloudOpen},
    {"cloud_write", &LocalFaults::CloudWrite},
    {"cloud_read", &LocalFaults::CloudRead},
    {"notification_permission", &LocalFaults::NotificationPermission},
    {"analytics_check", &LocalFaults::AnalyticsCheck},
};

bool LocalFaults::*SwitchNamed(std::string_view name) {
    for (const auto& [known, member] : kSwitches) {
        if (known == name) return member;
    }
    return nullptr;
}

}  // namespace

LocalFaults& LocalFaults::Instance() {
    if (LocalFaults* existing = FindSingleton<LocalFaults>()) return *existing;
    // An unknown name in the setting makes `value()` throw rather than be ignored.
    return Singleton<LocalFaults>() = Parse(Settings::Instance().Text("local.faults")).value();
}

std::optional<LocalFaults> LocalFaults::Parse(std::string_view names) {
    LocalFaults faults;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(','));
        const auto member = SwitchNamed(name);
        if (!member) return std::nullopt;
        faults.*member = true;
        // Takes the comma too: "ad_load,purchase" loses 8 characters and leaves "purchase". The
        // last name has no comma, so its 9 are capped at the 8 that remain.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return faults;
}

}  // namespace orvalin::platform
