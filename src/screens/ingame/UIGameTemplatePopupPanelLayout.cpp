/*
 * Builds the card for a yes or no question, without any words: the texts start with empty keys,
 * and Open fills them in.
 */
#include "screens/ingame/UIGameTemplatePopupPanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

UIGameTemplatePopupPanel& UIGameTemplatePopupPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIGameTemplatePopupPanel>(parent, "UIGameTemplatePopupPanel", {620, 390});
    panel.TitleText = AddText(card, "TitleText", {}, Top(0, 66, 540, 64), kTitleStyle);
    panel.DescText = AddText(card, "DescText", {}, Top(0, 168, 520, 116), kBodyStyle);
    // The buttons reach from -276 to -8 and from 8 to 276, which leaves 16 between them.
    panel.NoBtn = AddTextButton(card, "NoBtn", {}, Bottom(-142, 86, 268, 100), kRaised);
    panel.YesBtn = AddTextButton(card, "YesBtn", {}, Bottom(142, 86, 268, 100));
    // AddTextButton returns just the button, so the text that it put inside is looked up here for
    // Open to change.
    panel.NoText = panel.NoBtn->Object().GetInChildren<framework::LocalizeTMText>();
    panel.YesText = panel.YesBtn->Object().GetInChildren<framework::LocalizeTMText>();
    return panel;
}

}  // namespace orvalin::screens
