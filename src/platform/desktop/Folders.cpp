/*
 * Finds the user's data and cache folders from the XDG variables or below HOME, and the folder of
 * the running program.
 */
#include "platform/desktop/Folders.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "platform/PlatformError.hpp"
#include "platform/desktop/Variable.hpp"

namespace orvalin::platform {
namespace {

std::string BaseFolder(const char* variable, const char* belowHome) {
    // The XDG rules say to ignore a relative path.
    if (std::string chosen = Variable(variable); chosen.starts_with('/')) return chosen;
    // An empty or relative value ends up here: with HOME at "/home/me", the data folder is
    // "/home/me/.local/share".
    const std::string home = Variable("HOME");
    if (home.empty()) {
        throw PlatformError(fmt::format("Neither HOME nor {} is set; name a folder with --data-dir", variable));
    }
    return std::filesystem::path(home) / belowHome;
}

}  // namespace

std::string UserDataFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

std::string UserCacheFolder() {
    return BaseFolder("XDG_CACHE_HOME", ".cache");
}

std::string ExecutableFolder() {
    // Linux links this to the running program's file, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace orvalin::platform
