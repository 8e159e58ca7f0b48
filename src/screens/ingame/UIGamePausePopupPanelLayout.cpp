#include "screens/ingame/UIGamePausePopupPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/kit/Toggles.hpp"

namespace orvalin::screens {

using namespace kit;

UIGamePausePopupPanel& UIGamePausePopupPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIGamePausePopupPanel>(parent, "UIGamePausePopupPanel", {580, 530}, "PAUSE_01");

    // Endless mode hides the stage's number, which leaves its own sign on the tile.
    SceneObject& tile = AddBox(card, "Stage", Top(-132, 178, 248, 124), kBackground, Corner::Large).Object();
    AddImage(tile, "Endless", "icons/infinity", Center(0, 0, 84, 84), kViolet);
    panel.StageStaticText = AddBox(tile, "StageStaticText", Fill(), kBackground, Corner::Large).Object();
    AddText(*panel.StageStaticText, "Text", "HUD_STAGE", Bottom(0, 28, 220, 36), {22, kDim});
    panel.StageText = AddLabel(tile, "StageText", {}, Center(0, 16, 200, 60), {50});

    const IconSwitch sound = AddIconSwitch(card, "SFXToggle", "sound", "PAUSE_SOUND", Top(132, 178, 248, 124));
    panel.SFXToggle = sound.Control;
    panel.SFXIconOnOff = sound.Icons;

    panel.GotoMainBtn =
        AddTextButton(card, "GotoMainBtn", "PAUSE_MENU", Bottom(-132, 216, 248, 92), kRaised, "icons/home");
    panel.RetryBtn = AddTextButton(card, "RetryBtn", "RESULT_RETRY", Bottom(132, 216, 248, 92), kRaised, "icons/retry");
    panel.ResumeBtn = AddTextButton(card, "ResumeBtn", "PAUSE_RESUME", Bottom(0, 94, 512, 112), kGo, "icons/play");
    return panel;
}

}  // namespace orvalin::screens
