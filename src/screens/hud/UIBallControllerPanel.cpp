/*
 * Handles presses on the layer over the board. The first press since the last Reset turns on the
 * aim's dotted guide one frame later, and a press while the intro help's line shows closes that
 * help.
 */
#include "screens/hud/UIBallControllerPanel.hpp"

#include "board/aiming/BallDragController.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/render/LineRenderer.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"

namespace orvalin::screens {

UIBallControllerPanel& UIBallControllerPanel::Build(SceneObject& touchArea) {
    touchArea.Name = "UIBallControllerPanel";
    return touchArea.Add<UIBallControllerPanel>();
}

void UIBallControllerPanel::OnPointerDown(const PointerEvent& /*event*/) {
    const Handle<board::BallDragController> aim = Scene().TheBallDragController;
    // The exchange returns the old flag, so only the first press gets in. The aim is captured by
    // value because the lambda outlives this call.
    if (!std::exchange(IsPointerDown, true)) {
        CallNextFrame([aim] {
            // Without an aim nothing would hide the guide again.
            if (aim->IsBegin) aim->EnableDotLine(true);
        });
    }
    if (IsShown(aim->IntroHelpLineRenderer)) Scene().TheUIGameMainPanel->TheUIGameIntroHelpPanel->Close();
}

}  // namespace orvalin::screens
