#pragma once

#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Asks before the back key quits the game.
class UIExitPanel final : public framework::UIPopupPanel {
public:
    static UIExitPanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Button> NoBtn;

    void OnCreate() override;

private:
    void OnClickYesBtn();
};

}  // namespace orvalin::screens
