#pragma once

#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Asks for a rating, over the result of a stage.
class UIRatingPanel final : public framework::UIPopupPanel {
public:
    static UIRatingPanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Button> CloseBtn;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

private:
    void OnClickYesBtn();
};

}  // namespace orvalin::screens
