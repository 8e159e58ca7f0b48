/*
 * Asks a yes or no question whose words and action come with each call of Open. The action is kept
 * until the next Open replaces it.
 */
#include "screens/ingame/UIGameTemplatePopupPanel.hpp"

namespace orvalin::screens {

void UIGameTemplatePopupPanel::OnCreate() {
    YesBtn->OnClick.Set([this] {
        // The action may be empty. It runs while the popup is still open, and the popup closes
        // after it.
        if (_yesAciton) _yesAciton();
        Close();
    });
    NoBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIGameTemplatePopupPanel::Open(std::string_view titleLocKey, std::string_view descLocKey,
                                    std::function<void()> yesAction, std::string_view yesLocKey,
                                    std::string_view noLocKey) {
    Open();
    TitleText->ForceKeyChange(titleLocKey);
    DescText->ForceKeyChange(descLocKey);
    YesText->ForceKeyChange(yesLocKey);
    NoText->ForceKeyChange(noLocKey);
    _yesAciton = std::move(yesAction);
}

}  // namespace orvalin::screens
