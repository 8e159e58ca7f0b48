/*
 * Starts its list from the top at each opening, and brings the settings back once its own closing
 * has been carried out.
 */
#include "screens/settings/UIHelpPanel.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/settings/UISettingPanel.hpp"

namespace orvalin::screens {

void UIHelpPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIHelpPanel::Open() {
    UIPopupPanel::Open();
    BrickList->SetOffset(0);
}

bool UIHelpPanel::Close() {
    UIPopupPanel::Close();
    ShowPopup(Scene().TheUISettingPanel);
    return true;
}

}  // namespace orvalin::screens
