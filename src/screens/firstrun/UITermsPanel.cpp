/*
 * Holds the player at two agreements until both boxes are ticked, then records the first run and
 * starts the first stage. Opening sets the texts, clears the count and fits the scroll areas. Each
 * toggle change adjusts the count, and the second tick closes the popup without a further button.
 */
#include "screens/firstrun/UITermsPanel.hpp"

#include <algorithm>

#include "engine/anim/Tween.hpp"
#include "framework/components/RectTransformExt.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "services/ads/AdsManager.hpp"
#include "shell/FirstRun.hpp"

namespace orvalin::screens {
namespace {

constexpr int kAgreementCount = 2;
constexpr float kTextPadding = 10;

void ShowInKorean(framework::LocalizeTMText& text, std::string_view key) {
    // The language is forced before the key changes, so that the new text is already looked up in
    // Korean.
    text.IsForceLanguage = true;
    text.ForceLanguage = framework::SystemLanguage::Korean;
    text.ForceKeyChange(key);
}

// Must run after the text is set, since the height comes from it: a text 1500 high makes both
// objects 1510 high. The width stays.
void FitToText(const framework::LocalizeTMText& agreement, SceneObject& container) {
    const float height = agreement.TextInst->PreferredSize().y + kTextPadding;
    for (SceneObject* object : {&container, &agreement.Object()}) object->SetSize({object->Size().x, height});
}

}  // namespace

void UITermsPanel::OnCreate() {
    for (const Handle<Toggle>& box : {Yes1Toggle, Yes2Toggle}) {
        box->OnValueChanged.Set([this](bool isOn) { OnValueChangedYes(isOn); });
    }
    UIPopupPanel::OnCreate();
}

void UITermsPanel::Open() {
    UIPopupPanel::Open();
    ShowInKorean(*Yes1Text, "TERMS_01");
    ShowInKorean(*Yes2Text, "TERMS_01");
    ShowInKorean(*Agreement1TexLoc, "TERMS_02");
    ShowInKorean(*Agreement2TexLoc, "TERMS_03");
    services::AdsManager::Instance().HideBannerView();
    // It takes the banner's room, which the menu sets aside again when the popup has closed.
    framework::RectTransformExt::SetRectLTRB(*Scene().PopupRootRTTrans, 0, 0, 0, 0);
    // The count follows changes and does not read the boxes, so it relies on both being clear at
    // this point.
    _checkedCount = 0;
    FitToText(*Agreement1TexLoc, *Agreement1ContentRTTrans);
    FitToText(*Agreement2TexLoc, *Agreement2ContentRTTrans);
}

void UITermsPanel::OnValueChangedYes(bool isOn) {
    _checkedCount = std::max(_checkedCount + (isOn ? 1 : -1), 0);
    if (_checkedCount >= kAgreementCount) Close();
}

bool UITermsPanel::Close() {
    if (_checkedCount < kAgreementCount) return false;

    shell::FirstRun::Record();
    // Waits a frame so that the close below can finish before the popup is destroyed.
    CallNextFrame([popup = Handle(Object())] {
        MainMenu::Instance().ForceSetupFromRemoveADItem();
        shell::FirstRun::StartFirstStage();
        popup->Destroy();
    });
    return UIPopupPanel::Close();
}

}  // namespace orvalin::screens
