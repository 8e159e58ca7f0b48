#pragma once

#include "framework/windows/UIPopup.hpp"

namespace orvalin::framework {

/// A popup without a class of its own: whoever opens it wires it.
class UITemplatePopup : public UIPopup {
public:
    /// While set, `Close` is refused.
    bool isCloseLock = false;

    using UIPopup::Open;
    /// Opens it, then hands it to `initAction`. Without one it is of no use, and closes again.
    void Open(const std::function<void(UITemplatePopup&)>& initAction);

    bool Close() override { return !isCloseLock && UIPopup::Close(); }
};

}  // namespace orvalin::framework
