#include "screens/firstrun/UIMigrationReferrerPanel.hpp"

#include "board/InputBlock.hpp"
#include "screens/ShowPopup.hpp"
#include "services/server/Migration.hpp"

namespace orvalin::screens {

void UIMigrationReferrerPanel::OnCreate() {
    YesBtn->OnClick.Set([this] { StartRoutine(OnClickYesBtn()); });
    NoBtn->OnClick.Set([this] { OnClickNoBtn(); });
    UIPopupPanel::OnCreate();
}

Routine UIMigrationReferrerPanel::OnClickYesBtn() {
    const board::InputBlock block;
    LoadingRootBG->SetActive(true);
    co_await services::Migration::UploadAndOpen(Scene().MigrationReferrerURL);
    LoadingRootBG->SetActive(false);
    Close();
}

}  // namespace orvalin::screens
