#pragma once

#include <cstdlib>
#include <string>

namespace orvalin::platform {

/// A variable of the process's environment; empty when it is not set.
inline std::string Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

}  // namespace orvalin::platform
