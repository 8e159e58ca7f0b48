#pragma once

#include <string>

namespace orvalin::platform {

/// A message that the player sees outside the game's window.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    /// Waits until the player closes it. Returns whether it was shown.
    virtual bool Show(const std::string& title, const std::string& text) = 0;
};

}  // namespace orvalin::platform
