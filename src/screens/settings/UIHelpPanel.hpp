#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Says what each kind of brick does. It takes the place of the settings, which come back when it closes.
class UIHelpPanel final : public framework::UIPopupPanel {
public:
    static UIHelpPanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    Handle<ScrollView> BrickList;

    void OnCreate() override;
    void Open() override;
    bool Close() override;
};

}  // namespace orvalin::screens
