#pragma once

#include <stdexcept>

namespace orvalin::platform {

/// The system lacks something that the game needs. The message is one line, written for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvalin::platform
