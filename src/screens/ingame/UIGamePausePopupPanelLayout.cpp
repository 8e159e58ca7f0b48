/*
 * Builds the pause card: a tile for the stage or endless mode, the sound switch beside it, and a
 * column of actions below. The handles it fills in are what OnCreate and Open work with, so each
 * must be set here.
 */
#include "screens/ingame/UIGamePausePopupPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Column.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Row.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/kit/Toggles.hpp"

namespace orvalin::screens {

using namespace kit;

UIGamePausePopupPanel& UIGamePausePopupPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIGamePausePopupPanel>(parent, "UIGamePausePopupPanel", {580, 530}, "PAUSE_01");

    // Endless mode hides the stage's number, which leaves its own sign on the tile.
    SceneObject& tile = AddBox(card, "Stage", Top(-132, 178, 248, 124), kBackground, Corner::Large).Object();
    AddImage(tile, "Endless", "icons/infinity", Center(0, 0, 84, 84), kViolet);
    // The infinity sign is never switched off. This box has the tile's colour and is added after
    // the sign, so it covers it until Open hides the box. The number is a child of the tile and
    // not of the box, which is why Open switches both.
    panel.StageStaticText = AddBox(tile, "StageStaticText", Fill(), kBackground, Corner::Large).Object();
    AddText(*panel.StageStaticText, "Text", "HUD_STAGE", Bottom(0, 28, 220, 36), {22, kDim});
    panel.StageText = AddLabel(tile, "StageText", {}, Center(0, 16, 200, 60), {50});

    const IconSwitch sound = AddIconSwitch(card, "SFXToggle", "sound", "PAUSE_SOUND", Top(132, 178, 248, 124));
    panel.SFXToggle = sound.Control;
    panel.SFXIconOnOff = sound.Icons;

    constexpr float kWidth = 512;
    constexpr float kLeaveHeight = 92;
    constexpr float kResumeHeight = 112;
    constexpr float kGap = 20;
    // That is 92 + 20 + 112 = 224. The column's centre then lies at 38 + 112 = 150, which keeps
    // its lower edge 38 above the card's.
    constexpr float kHeight = kLeaveHeight + kGap + kResumeHeight;
    SceneObject& actions = AddColumn(card, "Actions", Bottom(0, 38 + kHeight / 2, kWidth, kHeight), kGap);

    constexpr Place kHalf = Center(0, 0, 248, kLeaveHeight);
    // Two halves of 248 in a row of 512 leave a gap of 16.
    SceneObject& leave = AddRow(actions, "Leave", TopBand(kLeaveHeight), kWidth - 2 * 248);
    panel.GotoMainBtn = AddTextButton(leave, "GotoMainBtn", "PAUSE_MENU", kHalf, kRaised, "icons/home");
    panel.RetryBtn = AddTextButton(leave, "RetryBtn", "RESULT_RETRY", kHalf, kRaised, "icons/retry");
    panel.ResumeBtn = AddTextButton(actions, "ResumeBtn", "PAUSE_RESUME", TopBand(kResumeHeight), kGo, "icons/play");
    return panel;
}

}  // namespace orvalin::screens
