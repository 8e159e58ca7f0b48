#pragma once

#include <string>

namespace orvalin::platform {

/// The user's XDG base folders. They throw `PlatformError` when the user has no home.
std::string UserDataFolder();
std::string UserCacheFolder();

/// The folder of the running program, with links resolved.
std::string ExecutableFolder();

}  // namespace orvalin::platform
