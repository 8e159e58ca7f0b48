/*
 * Builds the support popup with the emblem and message of a prompt, and a well for the player's id
 * at the bottom.
 */
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/settings/UICSPanel.hpp"

namespace orvalin::screens {

using namespace kit;

UICSPanel& UICSPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UICSPanel>(parent, "UICSPanel", PromptSize(3), "SETTING_SUPPORT");
    panel.CloseBtn = AddCloseButton(card);
    AddEmblem(card, "icons/support", kTeal);
    AddMessage(card, "Message", "SUPPORT_TEXT");

    SceneObject& well = AddBox(card, "Well", Bottom(0, 84, 552, 96), kBackground, Corner::Large).Object();
    // Empty until Open copies the id in. The insets leave it 512 by 80.
    panel.UserIDText = AddLabel(well, "UserIDText", {}, Fill(20, 8, 20, 8), {36, kGold});
    return panel;
}

}  // namespace orvalin::screens
