/*
 * Passes presses and releases on to the ball drag controller, with the lesson showing only while
 * `_index` is 0. A press raises the index, which hides the page and the hint line, and the release
 * closes the panel. Until then LateUpdate keeps the line at the pointer's angle.
 */
#include "screens/ingame/UIGameIntroHelpPanel.hpp"

#include "board/aiming/BallDragController.hpp"
#include "engine/render/LineRenderer.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin::screens {

namespace {

SceneObject& HintLine() {
    return Scene().TheBallDragController->IntroHelpLineRenderer->Object();
}

}  // namespace

void UIGameIntroHelpPanel::Open() {
    UIPopupPanel::Open();
    _index = 0;
    ShowPage();
}

bool UIGameIntroHelpPanel::Close() {
    // The line belongs to the drag controller and not to this panel, so it has to be hidden
    // separately.
    HintLine().SetActive(false);
    return UIPopupPanel::Close();
}

void UIGameIntroHelpPanel::OnClickNextBtn() {
    ++_index;
    Scene().TheBallDragController->OnPointerDown({});
    ShowPage();
}

void UIGameIntroHelpPanel::OnEventPointerUp() {
    Scene().TheBallDragController->OnPointerUp({});
    Close();
}

void UIGameIntroHelpPanel::ShowPage() const {
    for (const Handle<SceneObject>& page : ContentRoots) page->SetActive(_index == 0 && page == ContentRoots.front());
    HintLine().SetActive(_index == 0);
}

void UIGameIntroHelpPanel::LateUpdate(float /*delta*/) {
    HintLine().SetLocalRotation(IndicAnimTrans->Rotation());
}

}  // namespace orvalin::screens
