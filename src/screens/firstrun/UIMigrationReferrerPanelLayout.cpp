/*
 * Builds the migration offer as a popup card with an emblem, a message and two answers, and stores
 * in the panel the parts that its code drives.
 */
#include "screens/firstrun/UIMigrationReferrerPanel.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

UIMigrationReferrerPanel& UIMigrationReferrerPanel::Build(SceneObject& parent) {
    const auto [panel, card] =
        AddPopup<UIMigrationReferrerPanel>(parent, "UIMigrationReferrerPanel", PromptSize(4), "MIGRATION_TITLE");
    AddEmblem(card, "icons/arrow_right", kViolet);
    AddMessage(card, "Message", "MIGRATION_TEXT");
    panel.NoBtn = AddAnswer(card, "NoBtn", "COMMON_02", AnswerSide::Left, kRaised);
    panel.YesBtn = AddAnswer(card, "YesBtn", "COMMON_01", AnswerSide::Right);

    // Fills the card and comes after the buttons, to lie over them.
    SceneObject& cover = AddBox(card, "LoadingRootBG", Fill(2), kPanel, Corner::Card).Object();
    AddSpinner(cover, "Spinner", Center(0, 40, 88, 88));
    AddText(cover, "Text", "COMMON_33", Center(0, -60, 520, 60), kBodyStyle);
    // Hidden until OnClickYesBtn shows it for the length of the upload.
    cover.SetActive(false);
    panel.LoadingRootBG = cover;
    return panel;
}

}  // namespace orvalin::screens
