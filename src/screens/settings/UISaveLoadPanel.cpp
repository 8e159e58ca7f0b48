#include "screens/settings/UISaveLoadPanel.hpp"

#include "engine/scene/SceneObject.hpp"
#include "services/cloud/GpgsManager.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

void UISaveLoadPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UISaveLoadPanel::Open(std::string_view titleTextKey) {
    Open();
    textTitle->ForceKeyChange(titleTextKey);
    Show("COMMON_33", /*isBusy=*/true);
    shell::ApplicationManager::Instance().SetPreventEmpty(true);
}

bool UISaveLoadPanel::Close() {
    UIPopupPanel::Close();
    shell::ApplicationManager::Instance().SetPreventEmpty(false);
    return true;
}

void UISaveLoadPanel::OnSaveComplete() {
    ShowResult("SETTING_09", /*isSuccess=*/true);
}

void UISaveLoadPanel::OnSaveFailure() {
    ShowResult("DISCONNECT_01", /*isSuccess=*/false);
}

void UISaveLoadPanel::OnLoadCheck(const std::optional<services::SavedGameMetadata>& game) {
    if (!game) return ShowResult("SETTING_13", /*isSuccess=*/false);

    lastGamedata = *game;
    Show("SETTING_12", /*isBusy=*/false);
    YesBtnText->ForceKeyChange("SETTING_10");
    YesBtn->OnClick.Set([this] { OnLoad(); });
}

void UISaveLoadPanel::OnLoad() {
    Show("SETTING_11", /*isBusy=*/true);
    services::GpgsManager::LoadGame(lastGamedata);
}

void UISaveLoadPanel::OnLoadComplete() {
    ShowResult("SETTING_11", /*isSuccess=*/true);
}

void UISaveLoadPanel::Show(std::string_view contentKey, bool isBusy) const {
    textContent->ForceKeyChange(contentKey);
    ProgressAnim->SetActive(isBusy);
    YesBtn->Object().SetActive(!isBusy);
    CloseBtn->Object().SetActive(!isBusy);
    DoneMark->SetActive(false);
}

void UISaveLoadPanel::ShowResult(std::string_view contentKey, bool isSuccess) {
    Show(contentKey, /*isBusy=*/false);
    DoneMark->SetActive(isSuccess);
    YesBtnText->ForceKeyChange("COMMON_03");
    YesBtn->OnClick.Set([this] { Close(); });
}

}  // namespace orvalin::screens
