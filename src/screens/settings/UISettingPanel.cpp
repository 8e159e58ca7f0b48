/*
 * Drives the settings popup, apart from the cloud buttons' handlers. OnCreate ties each control to
 * a handler, and Open fills the controls from UserData, so the save stays the one source of their
 * state. A switch writes its new value back to UserData and then updates its icons. The other
 * buttons open a popup, a link or the privacy dialog.
 */
#include "screens/settings/UISettingPanel.hpp"

#include <fmt/format.h>

#include "data/constant/Addresses.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/Links.hpp"
#include "screens/settings/UICSPanel.hpp"
#include "screens/settings/UIHelpPanel.hpp"
#include "screens/settings/UILanguagePanel.hpp"
#include "services/ads/Consent.hpp"
#include "services/reminders/LocalPushManager.hpp"

namespace orvalin::screens {
namespace {

using data::UserData;

constexpr char kRightsNotice[] = "© 2026 Orvalin";
constexpr int kShownIDLength = 10;

/// Counts characters and not bytes: the id of a restored save may be any text.
std::string_view FirstCharacters(std::string_view text, int count) {
    // Cuts at the start of the first character beyond the count; a shorter text comes back whole.
    // The result is a view into the text, so it must not outlive it.
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes that continue a character have the form 10xxxxxx. With a count of 1,
        // "é1" is the bytes C3 A9 31: A9 is skipped, and the cut falls before 31, which keeps "é"
        // in one piece.
        const bool startsCharacter = (text[at] & 0xC0) != 0x80;
        if (startsCharacter && count-- == 0) return text.substr(0, at);
    }
    return text;
}

}  // namespace

bool UISettingPanel::HasBoughtAdRemoval() {
    return UserData::Instance().LogValue(Constant::InventoryItemLogID_RemoveADS) != 0;
}

void UISettingPanel::ForgetStarterKit() {
    UserData::Instance().SetLogValue(Constant::InventoryItemLogID_HaveStarterKit, 0);
}

void UISettingPanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { OnClickCloseBtn(); });
    LanguageBtn->OnClick.Set([this] { OnClickLanguageBtn(); });
    TermsBtn->OnClick.Set([this] { OnClickTermsBtn(); });
    CSBtn->OnClick.Set([this] { OnClickCSBtn(); });
    HelpBtn->OnClick.Set([this] { OnClickHelpBtn(); });
    SaveBtn->OnClick.Set([this] { OnClickSaveBtn(); });
    LoadBtn->OnClick.Set([this] { OnClickLoadBtn(); });
    PrivacySettingsBtn->OnClick.Set([this] { OnClickPrivacySettingsBtn(); });
    SFXToggle->OnValueChanged.Set([this](bool isOn) { OnValueChangedSFXToggle(isOn); });
    BGMToggle->OnValueChanged.Set([this](bool isOn) { OnValueChangedBGMToggle(isOn); });
    AlarmToggle->OnValueChanged.Set([this](bool isOn) { OnValueChangedAlramToggle(isOn); });
    UIPopupPanel::OnCreate();
}

void UISettingPanel::Open() {
    UIPopupPanel::Open();
    // Asked at each opening, so the button follows the consent state of the moment.
    PrivacySettingsBtn->Object().SetActive(services::Consent::IsRequired());

    const UserData& user = UserData::Instance();
    BGMToggle->SetOn(user.IsBGM());
    SFXToggle->SetOn(user.IsSFX());
    AlarmToggle->SetOn(user.IsAlarm());
    ShowIdentity();
}

// Kept apart from Open because Restore calls it too, while the popup is already up and the save
// under it has changed.
void UISettingPanel::ShowIdentity() const {
    const UserData& user = UserData::Instance();
    UserIDText->SetText(fmt::format("User ID : {0}", FirstCharacters(user.Personal().MUID(), kShownIDLength)));
    VersionText->SetText(fmt::format("android ver {0}\n{1}", user.GetAppFullVersion(), kRightsNotice));
}

void UISettingPanel::OnClickCloseBtn() {
    Close();
}

void UISettingPanel::OnClickLanguageBtn() const {
    // Unlike the help button, this leaves the settings open, so the player returns to them from
    // the picker.
    ShowPopup(TheUILanguagePanel);
}

void UISettingPanel::OnClickTermsBtn() const {
    OpenLink(Constant::URL_Terms());
}

void UISettingPanel::OnClickCSBtn() const {
    ShowPopup(TheUICSPanel);
}

void UISettingPanel::OnClickHelpBtn() {
    ShowPopup(TheUIHelpPanel);
    Close();
}

void UISettingPanel::OnClickPrivacySettingsBtn() const {
    services::Consent::ShowPrivacyDialog();
}

void UISettingPanel::OnValueChangedSFXToggle(bool isOn) const {
    UserData::Instance().SetIsSFX(isOn);
    kit::ShowOnOff(SFXIconOnOff, isOn);
}

void UISettingPanel::OnValueChangedBGMToggle(bool isOn) const {
    UserData::Instance().SetIsBGM(isOn);
    kit::ShowOnOff(BGMIconOnOff, isOn);
}

void UISettingPanel::OnValueChangedAlramToggle(bool isOn) const {
    UserData::Instance().SetIsAlarm(isOn);
    services::LocalPushManager& reminders = services::LocalPushManager::Instance();
    if (isOn) {
        reminders.SetPush();
    } else {
        // Switching off takes away the reminders already on show as well as the rest; switching on
        // again sets them anew through SetPush.
        reminders.ClearShowing();
        reminders.ClearAll();
    }
    kit::ShowOnOff(AlarmIconOnOff, isOn);
}

}  // namespace orvalin::screens
