/*
 * Builds the question before quitting out of the shared prompt parts. Both buttons must be stored
 * in the panel, because OnCreate sets their handlers. No gets a colour of its own, yes the
 * default.
 */
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "screens/settings/UIExitPanel.hpp"

namespace orvalin::screens {

using namespace kit;

UIExitPanel& UIExitPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIExitPanel>(parent, "UIExitPanel", PromptSize(2), "EXIT_TITLE");
    AddEmblem(card, "icons/exit", kOrange);
    AddMessage(card, "Message", "EXIT_TEXT");
    panel.NoBtn = AddAnswer(card, "NoBtn", "COMMON_02", AnswerSide::Left, kRaised);
    panel.YesBtn = AddAnswer(card, "YesBtn", "COMMON_01", AnswerSide::Right);
    return panel;
}

}  // namespace orvalin::screens
