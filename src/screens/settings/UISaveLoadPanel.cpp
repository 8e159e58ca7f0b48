#include "screens/settings/UISaveLoadPanel.hpp"

#include "engine/core/Log.hpp"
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
    if (!_isBlocking) shell::ApplicationManager::Instance().SetPreventEmpty(true);
    _isBlocking = true;
}

bool UISaveLoadPanel::Close() {
    UIPopupPanel::Close();
    _isWaiting = false;
    ReleaseInputBlock();
    return true;
}

void UISaveLoadPanel::OnSaveComplete() {
    if (_isWaiting) ShowResult("SETTING_09", /*isSuccess=*/true);
}

void UISaveLoadPanel::OnSaveFailure() {
    if (_isWaiting) ShowResult("DISCONNECT_01", /*isSuccess=*/false);
}

void UISaveLoadPanel::OnLoadCheck(const std::optional<services::SavedGameMetadata>& game) {
    if (!_isWaiting) return;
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
    if (_isWaiting) ShowResult("SETTING_11", /*isSuccess=*/true);
}

void UISaveLoadPanel::Show(std::string_view contentKey, bool isBusy) {
    _isWaiting = isBusy;
    if (isBusy) {
        RestartRoutine(_giveUp, etorGiveUp());
    } else {
        _giveUp.Stop();
    }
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

void UISaveLoadPanel::ReleaseInputBlock() {
    if (_isBlocking) shell::ApplicationManager::Instance().SetPreventEmpty(false);
    _isBlocking = false;
}

Routine UISaveLoadPanel::etorGiveUp() {
    co_await RealSeconds(kAnswerSeconds);
    Log::Warning("The cloud gave no answer in {} s", kAnswerSeconds);
    // The request fails as it would have failed of itself, with the same text.
    if (const auto& fail = services::GpgsManager::OnSaveWorkFail(); fail && _isWaiting) fail();
    if (_isWaiting) ShowResult("DISCONNECT_01", /*isSuccess=*/false);
    ReleaseInputBlock();
}

}  // namespace orvalin::screens
