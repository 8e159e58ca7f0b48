#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// The first stage's lesson in aiming. It hands the player's touch on to the aim, so trying it out is the first shot.
class UIGameIntroHelpPanel final : public framework::UIPopupPanel, public PressHandler {
public:
    static UIGameIntroHelpPanel& Build(SceneObject& parent);

    std::vector<Handle<SceneObject>> ContentRoots;
    /// The animated pointer, which the hint line turns with.
    Handle<SceneObject> IndicAnimTrans;

    void Open() override;
    bool Close() override;

    /// Puts the lesson away and begins an aim.
    void OnClickNextBtn();
    /// Fires, and closes.
    void OnEventPointerUp();

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { OnClickNextBtn(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OnEventPointerUp(); }
    void LateUpdate(float delta) override;
    void ShowPage() const;

    int _index = 0;
};

}  // namespace orvalin::screens
