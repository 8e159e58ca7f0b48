#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvalin {

/// What this run of the application is and where it keeps things. Folders have no slash at the end.
struct Environment {
    static const Environment& Instance();

    std::string AppIdentifier;
    std::string AppVersion;
    std::string DataFolder;
    std::string CacheFolder;
    /// Searched in this order for packaged resources.
    std::vector<std::string> ResourceFolders;
    /// Seeds the game's random source in place of the clock.
    std::optional<std::uint32_t> Seed;
    /// Whether the development keys work.
    bool IsDevelopment = false;
};

}  // namespace orvalin
