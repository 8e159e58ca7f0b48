#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// A question with the answers yes and no.
class UIGameTemplatePopupPanel final : public framework::UIPopupPanel {
public:
    static UIGameTemplatePopupPanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Button> NoBtn;
    Handle<framework::LocalizeTMText> TitleText;
    Handle<framework::LocalizeTMText> DescText;
    Handle<framework::LocalizeTMText> YesText;
    Handle<framework::LocalizeTMText> NoText;

    void OnCreate() override;
    using UIPopupPanel::Open;
    /// Either answer closes it; yes runs the action first.
    void Open(std::string_view titleLocKey, std::string_view descLocKey, std::function<void()> yesAction,
              std::string_view yesLocKey, std::string_view noLocKey);

private:
    std::function<void()> _yesAciton;
};

}  // namespace orvalin::screens
