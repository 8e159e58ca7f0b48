/*
 * Runs the cloud popup as a small state machine over _awaiting. Open starts waiting for an answer;
 * a save then ends in a result, while a load stops at a question, and OnLoad waits once more for
 * the saved game itself. Every change of state goes through Show, except in Close, which resets
 * the state directly. The answer handlers do nothing unless the popup is waiting.
 */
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
    // Must change before the caller wraps its handlers with ForRequest: they copy this number, and
    // those of the request before stop matching.
    ++_request;
    textTitle->ForceKeyChange(titleTextKey);
    Show("COMMON_33", Awaiting::Answer);
    // Open can come again while the block is held, so the flag pairs one claim with one release.
    if (!_isBlocking) shell::ApplicationManager::Instance().SetPreventEmpty(true);
    _isBlocking = true;
}

bool UISaveLoadPanel::Close() {
    UIPopupPanel::Close();
    _awaiting = Awaiting::Nothing;
    ReleaseInputBlock();
    return true;
}

void UISaveLoadPanel::OnSaveComplete() {
    if (IsWaiting()) ShowResult("SETTING_09", /*isSuccess=*/true);
}

void UISaveLoadPanel::OnSaveFailure() {
    if (IsWaiting()) ShowResult("DISCONNECT_01", /*isSuccess=*/false);
}

void UISaveLoadPanel::OnLoadCheck(const std::optional<services::SavedGameMetadata>& game) {
    if (!IsWaiting()) return;
    if (!game) return ShowResult("SETTING_13", /*isSuccess=*/false);

    lastGamedata = *game;
    // Nothing is awaited while the player decides, which stops the time limit. After an answer at
    // 15 s, OnLoad still gets a full kAnswerSeconds.
    Show("SETTING_12", Awaiting::Nothing);
    YesBtnText->ForceKeyChange("SETTING_10");
    YesBtn->OnClick.Set([this] { OnLoad(); });
}

void UISaveLoadPanel::OnLoad() {
    Show("SETTING_11", Awaiting::SavedGame);
    services::GpgsManager::LoadGame(lastGamedata);
}

void UISaveLoadPanel::OnLoadComplete() {
    if (IsAwaitingSavedGame()) ShowResult("SETTING_11", /*isSuccess=*/true);
}

void UISaveLoadPanel::Show(std::string_view contentKey, Awaiting awaiting) {
    _awaiting = awaiting;
    const bool isBusy = IsWaiting();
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
    // Show hides the done mark and leaves the button's text and action alone, so all three are set
    // after it.
    Show(contentKey, Awaiting::Nothing);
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
    if (const auto& fail = services::GpgsManager::OnSaveWorkFail(); fail && IsWaiting()) fail();
    // Still waiting here means that the fail handler was empty, or was dropped as belonging to an
    // older request.
    if (IsWaiting()) ShowResult("DISCONNECT_01", /*isSuccess=*/false);
    ReleaseInputBlock();
}

}  // namespace orvalin::screens
