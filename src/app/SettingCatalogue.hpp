#pragma once

#include <span>
#include <string_view>

namespace orvalin::app {

enum class SettingType {
    Text,
    /// An http or https address, or empty for none.
    Address,
    /// true or false.
    Flag,
    /// A whole number from 1 to 65535.
    Port,
    /// A whole number from 0 up.
    Count,
    /// Names of steps that the local providers fail, joined by commas.
    Faults,
};

struct SettingInfo {
    std::string_view Key;
    SettingType Type;
    std::string_view Default;
    std::string_view Help;
};

/// Every setting there is, in the order of the help text.
std::span<const SettingInfo> SettingCatalogue();

}  // namespace orvalin::app
