#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvalin::platform {

/// The country and language of a `DeviceInfo`.
struct Locale {
    static constexpr int kUnknownLanguage = -1;

    /// From a name such as "ko_KR.UTF-8", "zh-Hant" or "C". Nothing if it has no such shape.
    static std::optional<Locale> Parse(std::string_view name);

    /// The locale of the user's messages.
    static Locale OfSystem();

    std::string Country;
    int Language = kUnknownLanguage;

    bool operator==(const Locale&) const = default;
};

}  // namespace orvalin::platform
