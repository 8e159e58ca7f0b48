#pragma once

#include <optional>

#include "engine/core/Bytes.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "screens/kit/Toggles.hpp"

namespace orvalin::screens {

class UICSPanel;
class UIHelpPanel;
class UILanguagePanel;
class UISaveLoadPanel;

/// The three switches, and the way to the language picker, the cloud save, help and support.
class UISettingPanel final : public framework::UIPopupPanel {
public:
    /// Builds the popups that it leads to as well, beside it.
    static UISettingPanel& Build(SceneObject& parent);

    // For trying the offers out during development; no control leads here.
    static bool HasBoughtAdRemoval();
    static void ForgetStarterKit();

    Handle<Button> CloseBtn;
    Handle<Button> LanguageBtn;
    Handle<Button> TermsBtn;
    Handle<Button> CSBtn;
    Handle<Button> HelpBtn;
    Handle<Button> SaveBtn;
    Handle<Button> LoadBtn;
    /// Shown only where the GDPR's consent flow applies.
    Handle<Button> PrivacySettingsBtn;

    Handle<Toggle> SFXToggle;
    Handle<Toggle> BGMToggle;
    Handle<Toggle> AlarmToggle;
    kit::OnOffIcons SFXIconOnOff;
    kit::OnOffIcons BGMIconOnOff;
    kit::OnOffIcons AlarmIconOnOff;

    Handle<UILanguagePanel> TheUILanguagePanel;
    Handle<UICSPanel> TheUICSPanel;
    Handle<UIHelpPanel> TheUIHelpPanel;
    Handle<UISaveLoadPanel> TheUISaveLoadPanel;

    Handle<Label> UserIDText;
    Handle<Label> VersionText;

    void OnCreate() override;
    void Open() override;

private:
    /// The id, and the version with its A/B group; a restored save changes both.
    void ShowIdentity() const;

    void OnClickCloseBtn();
    void OnClickLanguageBtn() const;
    void OnClickTermsBtn() const;
    void OnClickCSBtn() const;
    void OnClickHelpBtn();
    void OnClickPrivacySettingsBtn() const;
    void OnValueChangedSFXToggle(bool isOn) const;
    void OnValueChangedBGMToggle(bool isOn) const;
    void OnValueChangedAlramToggle(bool isOn) const;

    void OnClickSaveBtn() const;
    void OnClickLoadBtn() const;
    void Restore(const std::optional<Bytes>& savedGame) const;
};

}  // namespace orvalin::screens
