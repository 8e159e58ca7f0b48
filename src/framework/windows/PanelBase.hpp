#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/scene/SceneObject.hpp"
#include "framework/windows/UIWindow.hpp"

namespace orvalin::framework {

/// A window that opens and closes by animation alone; hiding its object is up to the caller. `Base` is a component.
template <class Base>
class PanelBase : public Base, public UIWindow {
public:
    /// Whether it opens by itself when it is created.
    bool IsAwakeOpen = false;

    void OnCreate() override {
        if (IsAwakeOpen) Open();
    }

    void Open() override { PlayOpening(); }

    bool Close() override {
        PlayClosing();
        return true;
    }

protected:
    void Created() override {
        RootAnimator = this->Object().template Get<Animator>();
        OnCreate();
    }
};

}  // namespace orvalin::framework
