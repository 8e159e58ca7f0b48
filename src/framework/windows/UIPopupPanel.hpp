#pragma once

#include "framework/windows/UIPopup.hpp"

namespace orvalin::framework {

/// Base of the game's popups, which stay in the scene: closing only hides them, and blocks no input.
class UIPopupPanel : public UIPopup {
public:
    bool Close() override { return Hide(); }
    bool CloseImmediately() override { return Hide(); }

private:
    bool Hide() {
        PopupClose();
        Object().SetActive(false);
        return true;
    }
};

}  // namespace orvalin::framework
