#include "screens/ingame/UIGamePausePopupPanel.hpp"

#include "data/save/UserData.hpp"
#include "engine/scene/Time.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/ingame/LeaveGame.hpp"
#include "screens/ingame/UIGameTemplatePopupPanel.hpp"
#include "screens/kit/Toggles.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::screens {

void UIGamePausePopupPanel::OnCreate() {
    SFXToggle->OnValueChanged.Set([this](bool isOn) { OnToggleSFX(isOn); });
    GotoMainBtn->OnClick.Set([this] { OnClickGotoMainBtn(); });
    RetryBtn->OnClick.Set([this] { OnClickRetryBtn(); });
    ResumeBtn->OnClick.Set([this] { Close(); });
    UIPopupPanel::OnCreate();
}

void UIGamePausePopupPanel::Open() {
    UIPopupPanel::Open();
    const bool isStage = !CurrentWorld().IsEndless();
    StageStaticText->SetActive(isStage);
    StageText->Object().SetActive(isStage);
    StageText->SetText(framework::NumberText(CurrentGame().StageIndex + 1));
    SFXToggle->SetOn(data::UserData::Instance().IsSFX());
    _storedTimeScale = Time::Scale();
    Time::SetScale(0);
}

bool UIGamePausePopupPanel::Close() {
    UIPopupPanel::Close();
    Time::SetScale(_storedTimeScale);
    return true;
}

void UIGamePausePopupPanel::Update(float /*delta*/) {
    // A director or a result that was a frame from starting waits for game time while it keeps the player from
    // resuming, so the pause gives way to it.
    if (shell::ApplicationManager::Instance().PreventEmptyCount() != 0 || shell::Screens::Instance().IsResultOpen())
        Close();
}

void UIGamePausePopupPanel::LateUpdate(float /*delta*/) {
    // A game that starts or a volley that ends as the pause opens sets its speed, which is for afterwards.
    if (Time::Scale() == 0) return;
    _storedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void UIGamePausePopupPanel::CloseAtNormalSpeed() {
    Close();
    Time::SetScale(1);
}

void UIGamePausePopupPanel::OnToggleSFX(bool isOn) const {
    data::UserData::Instance().SetIsSFX(isOn);
    kit::ShowOnOff(SFXIconOnOff, isOn);
}

void UIGamePausePopupPanel::OnClickRetryBtn() {
    shell::ApplicationManager::Instance().LogInGameFlowEvent("Pause", "Retry");
    if (CurrentWorld().IsEndless()) {
        LeaveForEndlessGame();
    } else {
        LeaveForStage(CurrentGame().StageIndex, CurrentGame().StageIndex == 0);
    }
    CloseAtNormalSpeed();
}

void UIGamePausePopupPanel::OnClickGotoMainBtn() {
    const auto leave = [this] {
        shell::ApplicationManager::Instance().LogInGameFlowEvent("Pause", "Main");
        LeaveForMenu();
        CloseAtNormalSpeed();
    };
    ShowPopup(Scene().TheUIGameTemplatePopupPanel, "PAUSE_02", "EXIT_03", leave, "COMMON_01", "COMMON_02");
}

}  // namespace orvalin::screens
