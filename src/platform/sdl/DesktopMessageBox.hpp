#pragma once

#include "platform/MessageBox.hpp"

namespace orvalin::platform {

/// The desktop's own box, which needs no window of the game's. Without a display it shows nothing and returns at once.
class DesktopMessageBox final : public MessageBox {
public:
    bool Show(const std::string& title, const std::string& text) override;
};

}  // namespace orvalin::platform
