/*
 * Copies the player's id from the settings panel's label at each opening, so that label has to be
 * filled by then.
 */
#include "screens/settings/UICSPanel.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/settings/UISettingPanel.hpp"

namespace orvalin::screens {

void UICSPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UICSPanel::Open() {
    UIPopupPanel::Open();
    UserIDText->SetText(Scene().TheUISettingPanel->UserIDText->Text());
}

}  // namespace orvalin::screens
