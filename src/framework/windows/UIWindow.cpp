/*
 * Notes the opening time and fires the animator's triggers; without an animator, the time is still
 * noted.
 */
#include "framework/windows/UIWindow.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::framework {

void UIWindow::PlayOpening() {
    OpenedTime = static_cast<float>(Time::Now());
    if (RootAnimator) RootAnimator->SetTrigger("Open");
}

void UIWindow::PlayClosing() const {
    if (RootAnimator) RootAnimator->SetTrigger("Close");
}

}  // namespace orvalin::framework
