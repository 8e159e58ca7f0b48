/*
 * Builds the settings card from top to bottom: three switches, a column of buttons, a rule, and
 * the id and version. The popups that the settings lead to are built last, and the panel keeps a
 * handle to each. The same width of 576 runs through the whole card, so the sizes below depend on
 * each other.
 */
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Column.hpp"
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

void AddSwitches(SceneObject& card, UISettingPanel& panel) {
    // Three tiles of 182 with centres 197 apart span 2 * 197 + 182 = 576, the content width. They
    // are centred 176 down and 124 high, so they end at 238, 24 above the buttons.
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
    constexpr float kButtonHeight = 88;
    constexpr float kGap = 16;
    // Both buttons of a row are given this same centre; it is the row that sets them apart.
    constexpr Place kHalf = Center(0, 0, kHalfWidth, kButtonHeight);
    // What two halves leave of the width: 576 - 2 * 280 = 16, the same as the gap between rows.
    constexpr float kRowGap = kContentWidth - 2 * kHalfWidth;
    constexpr float kTop = 262;
    // Three rows of 88, the legal row of 68 and three gaps of 16 make 380. A row added below must
    // be counted here too.
    constexpr float kHeight = 3 * kButtonHeight + 68 + 3 * kGap;
    // Top takes the distance to the centre, so half the height is added: 262 + 190 = 452, and the
    // column ends at 642.
    SceneObject& column = AddColumn(card, "Buttons", Top(0, kTop + kHeight / 2, kContentWidth, kHeight), kGap);

    panel.LanguageBtn =
        AddTextButton(column, "LanguageBtn", "SETTING_LANGUAGE", TopBand(kButtonHeight), kViolet, "icons/globe");

    SceneObject& cloud = AddRow(column, "Cloud", TopBand(kButtonHeight), kRowGap);
    panel.SaveBtn = AddTextButton(cloud, "SaveBtn", "SETTING_08", kHalf, kRaised, "icons/cloud_up");
    panel.LoadBtn = AddTextButton(cloud, "LoadBtn", "SETTING_10", kHalf, kRaised, "icons/cloud_down");

    SceneObject& guide = AddRow(column, "Guide", TopBand(kButtonHeight), kRowGap);
    panel.HelpBtn = AddTextButton(guide, "HelpBtn", "SETTING_HELP", kHalf, kRaised, "icons/help");
    panel.CSBtn = AddTextButton(guide, "CSBtn", "SETTING_SUPPORT", kHalf, kRaised, "icons/support");

    SceneObject& legal = AddRow(column, "Legal", TopBand(68), kRowGap);
    constexpr Place kLegalPlace = Center(0, 0, kHalfWidth, 68);
    panel.TermsBtn = AddTextButton(legal, "TermsBtn", "SETTING_TERMS", kLegalPlace, kRaised, "icons/terms");
    // Always built, since UISettingPanel::Open decides at each opening whether it shows.
    panel.PrivacySettingsBtn =
        AddTextButton(legal, "PrivacySettingsBtn", "SETTING_PRIVACY", kLegalPlace, kRaised, "icons/privacy");
}

}  // namespace

UISettingPanel& UISettingPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UISettingPanel>(parent, "UISettingPanel", {640, 806}, "SETTING_TITLE");
    panel.CloseBtn = AddCloseButton(card);
    AddSwitches(card, panel);
    AddButtons(card, panel);

    // The footer is measured from the bottom: the rule at 138, the id from 124 down to 88 and the
    // two-line version from 86 down to 26. In a card of 806 the rule lies 668 down, 26 below the
    // buttons.
    AddBox(card, "Rule", Bottom(0, 138, kContentWidth, 2), kRaised, Corner::Square);
    panel.UserIDText = AddLabel(card, "UserIDText", {}, Bottom(0, 106, kContentWidth, 36), {24});
    panel.VersionText = AddLabel(card, "VersionText", {}, Bottom(0, 56, kContentWidth, 60), {20, kDim});

    // These hang from the parent and not from the card, so that they are not part of a panel that
    // may close while one of them is up, as happens with help.
    panel.TheUILanguagePanel = UILanguagePanel::Build(parent);
    panel.TheUICSPanel = UICSPanel::Build(parent);
    panel.TheUIHelpPanel = UIHelpPanel::Build(parent);
    panel.TheUISaveLoadPanel = UISaveLoadPanel::Build(parent);
    return panel;
}

}  // namespace orvalin::screens
