#pragma once

#include "engine/core/Handle.hpp"

namespace orvalin {
class Animator;
}

namespace orvalin::framework {

/// What screens, list cells and popups have in common.
class UIWindow {
public:
    virtual ~UIWindow() = default;

    /// Absent when the window is not animated.
    Handle<Animator> RootAnimator;
    /// The game time of the last `Open`.
    float OpenedTime = 0;

    /// Runs once, when the window first becomes active. An override wires its controls and then calls its base.
    virtual void OnCreate() = 0;
    virtual void Open() = 0;
    /// Tells whether the window really closed.
    virtual bool Close() = 0;

protected:
    /// Notes the time and fires the trigger "Open".
    void PlayOpening();
    /// Fires the trigger "Close".
    void PlayClosing() const;
};

}  // namespace orvalin::framework
