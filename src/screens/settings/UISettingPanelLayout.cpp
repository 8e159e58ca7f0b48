#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Row.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/settings/UICSPanel.hpp"
#include "screens/settings/UIHelpPanel.hpp"
#include "screens/settings/UILanguagePanel.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"
#include "screens/settings/UISettingPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kContentWidth = 576;
constexpr float kHalfWidth = 280;
constexpr float kColumn = (kContentWidth - kHalfWidth) / 2;

void AddSwitches(SceneObject& card, UISettingPanel& panel) {
    const auto place = [](int index) { return Top(Spread(index, 3, 197), 176, 182, 124); };

    const IconSwitch sound = AddIconSwitch(card, "SFXToggle", "sound", "PAUSE_SOUND", place(0));
    panel.SFXToggle = sound.Control;
    panel.SFXIconOnOff = sound.Icons;

    const IconSwitch music = AddIconSwitch(card, "BGMToggle", "music", "SETTING_MUSIC", place(1));
    panel.BGMToggle = music.Control;
    panel.BGMIconOnOff = music.Icons;

    const IconSwitch reminders = AddIconSwitch(card, "AlarmToggle", "bell", "SETTING_REMINDERS", place(2));
    panel.AlarmToggle = reminders.Control;
    panel.AlarmIconOnOff = reminders.Icons;
}

void AddButtons(SceneObject& card, UISettingPanel& panel) {
    const auto half = [](float x, float down) { return Top(x, down, kHalfWidth, 88); };

    panel.LanguageBtn =
        AddTextButton(card, "LanguageBtn", "SETTING_LANGUAGE", Top(0, 306, kContentWidth, 88), kViolet, "icons/globe");
    panel.SaveBtn = AddTextButton(card, "SaveBtn", "SETTING_08", half(-kColumn, 410), kRaised, "icons/cloud_up");
    panel.LoadBtn = AddTextButton(card, "LoadBtn", "SETTING_10", half(kColumn, 410), kRaised, "icons/cloud_down");
    panel.HelpBtn = AddTextButton(card, "HelpBtn", "SETTING_HELP", half(-kColumn, 514), kRaised, "icons/help");
    panel.CSBtn = AddTextButton(card, "CSBtn", "SETTING_SUPPORT", half(kColumn, 514), kRaised, "icons/support");

    SceneObject& legal = AddRow(card, "Legal", Top(0, 608, kContentWidth, 68), kContentWidth - 2 * kHalfWidth);
    constexpr Place kLegalPlace = Center(0, 0, kHalfWidth, 68);
    panel.TermsBtn = AddTextButton(legal, "TermsBtn", "SETTING_TERMS", kLegalPlace, kRaised, "icons/terms");
    panel.PrivacySettingsBtn =
        AddTextButton(legal, "PrivacySettingsBtn", "SETTING_PRIVACY", kLegalPlace, kRaised, "icons/privacy");
}

}  // namespace

UISettingPanel& UISettingPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UISettingPanel>(parent, "UISettingPanel", {640, 806}, "SETTING_TITLE");
    panel.CloseBtn = AddCloseButton(card);
    AddSwitches(card, panel);
    AddButtons(card, panel);

    AddBox(card, "Rule", Bottom(0, 138, kContentWidth, 2), kRaised, Corner::Square);
    panel.UserIDText = AddLabel(card, "UserIDText", {}, Bottom(0, 106, kContentWidth, 36), {24});
    panel.VersionText = AddLabel(card, "VersionText", {}, Bottom(0, 56, kContentWidth, 60), {20, kDim});

    panel.TheUILanguagePanel = UILanguagePanel::Build(parent);
    panel.TheUICSPanel = UICSPanel::Build(parent);
    panel.TheUIHelpPanel = UIHelpPanel::Build(parent);
    panel.TheUISaveLoadPanel = UISaveLoadPanel::Build(parent);
    return panel;
}

}  // namespace orvalin::screens
