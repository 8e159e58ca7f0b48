#pragma once

#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Customer support: shows the id by which a player's reports can be found.
class UICSPanel final : public framework::UIPopupPanel {
public:
    static UICSPanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    Handle<Label> UserIDText;

    void OnCreate() override;
    void Open() override;
};

}  // namespace orvalin::screens
