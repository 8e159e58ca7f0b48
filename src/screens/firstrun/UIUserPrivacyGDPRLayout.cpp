/*
 * Builds the consent question as a popup card with an emblem, a message and two answers. Both
 * button handles must be filled in here, because the panel attaches its click actions through
 * them.
 */
#include "screens/firstrun/UIUserPrivacyGDPR.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"

namespace orvalin::screens {

using namespace kit;

UIUserPrivacyGDPR& UIUserPrivacyGDPR::Build(SceneObject& parent) {
    const auto [panel, card] =
        AddPopup<UIUserPrivacyGDPR>(parent, "UIUserPrivacyGDPR", PromptSize(5), "SETTING_PRIVACY");
    AddEmblem(card, "icons/privacy", kTeal);
    AddMessage(card, "Message", "CONSENT_TEXT");
    // Alike, so that the look does not steer the answer.
    panel.DisagreeBtn = AddAnswer(card, "DisagreeBtn", "CONSENT_DISAGREE", AnswerSide::Left, kBlue);
    panel.AgreeBtn = AddAnswer(card, "AgreeBtn", "CONSENT_AGREE", AnswerSide::Right, kBlue);
    return panel;
}

}  // namespace orvalin::screens
