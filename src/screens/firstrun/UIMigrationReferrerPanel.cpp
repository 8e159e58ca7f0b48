#include "screens/firstrun/UIMigrationReferrerPanel.hpp"

#include "board/InputBlock.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"
#include "services/server/Migration.hpp"

namespace orvalin::screens {

void UIMigrationReferrerPanel::OnCreate() {
    YesBtn->OnClick.Set([this] { StartRoutine(OnClickYesBtn()); });
    NoBtn->OnClick.Set([this] { OnClickNoBtn(); });
    UIPopupPanel::OnCreate();
}

void UIMigrationReferrerPanel::Enabled() {
    // A new player's tutorial starts by itself, often just after the offer, and would be drawn across it.
    OnPopupOpened().Add(this, [this](const UIPopup& popup) {
        if (dynamic_cast<const UIGameIntroHelpPanel*>(&popup)) Open();
    });
}

void UIMigrationReferrerPanel::Disabled() {
    OnPopupOpened().Remove(this);
}

Routine UIMigrationReferrerPanel::OnClickYesBtn() {
    const board::InputBlock block;
    LoadingRootBG->SetActive(true);
    co_await services::Migration::UploadAndOpen(Scene().MigrationReferrerURL);
    LoadingRootBG->SetActive(false);
    Close();
}

}  // namespace orvalin::screens
