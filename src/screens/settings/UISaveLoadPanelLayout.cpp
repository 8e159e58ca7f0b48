/*
 * Builds the popup for cloud saves and loads. The title and the texts of the message and the
 * button are only placeholders here, since UISaveLoadPanel sets their keys as a request proceeds.
 */
#include "engine/ui/Canvas.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"

namespace orvalin::screens {

using namespace kit;

UISaveLoadPanel& UISaveLoadPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UISaveLoadPanel>(parent, "UISaveLoadPanel", PromptSize(3), "SETTING_08");
    // The popup holds the input block while it is open, so it needs a canvas sorted above that
    // block for its own buttons to be reached.
    Canvas::AddTo(panel.Object(), kAboveInputBlockSorting);
    panel.textTitle = card.Find("Title")->Get<framework::LocalizeTMText>();
    panel.CloseBtn = AddCloseButton(card);

    SceneObject& emblem = AddEmblem(card, "icons/cloud", kBlue);
    // Centred on the emblem's bottom edge, so half of its height of 44 hangs below the cloud.
    panel.DoneMark = AddBox(emblem, "DoneMark", Bottom(0, 0, 164, 44), kGo, Corner::Large).Object();
    AddText(*panel.DoneMark, "Text", "SETTING_DONE", Fill(14, 2, 14, 2), {24, InkOn(kGo)});
    panel.DoneMark->Add<Animator>(AnimatorController{{.Name = "Show", .Clip = SpringIn(0.3f, 0.35f)}}).IsUnscaled =
        true;

    panel.textContent = AddMessage(card, "textContent", {});
    panel.ProgressAnim = AddSpinner(card, "ProgressAnim", Bottom(0, 92, 72, 72));
    panel.YesBtn = AddAnswer(card, "YesBtn", {}, AnswerSide::Whole);
    // AddAnswer gives back the button alone, so its text is looked up among the children.
    panel.YesBtnText = panel.YesBtn->Object().GetInChildren<framework::LocalizeTMText>();
    return panel;
}

}  // namespace orvalin::screens
