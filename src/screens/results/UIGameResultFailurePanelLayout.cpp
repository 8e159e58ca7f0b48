/*
 * Builds the card of the lost stage and stores its handles in the panel, with the boosted retry
 * above the home button and the plain retry.
 */
#include "screens/kit/PopupFrame.hpp"
#include "screens/results/ResultLayout.hpp"
#include "screens/results/UIGameResultFailurePanel.hpp"

namespace orvalin::screens {

using namespace kit;

UIGameResultFailurePanel& UIGameResultFailurePanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIGameResultFailurePanel>(parent, "UIGameResultFailurePanel", {kResultWidth, 560});
    panel.CloseBtn = AddCloseButton(card);
    AddResultEmblem(card, "pictures/cracked_brick", kWhite);
    // Left without a key, since Open formats the stage's text into it.
    panel.StageText = AddResultHeading(card, "RESULT_FAILED", 122);

    panel.ADRetryBtn = AddButton(card, "ADRetryBtn", Bottom(0, 234, kResultRowWidth, 116), kVideo);
    SceneObject& face = FaceOf(*panel.ADRetryBtn);
    AddImage(face, "Video", "pictures/video", Left(56, 0, 60, 60));
    // The text keeps 100 units clear on the left for the video picture and 106 on the right for
    // the wider box.
    AddText(face, "Text", "RESULT_BOOSTED_RETRY", Fill(100, 10, 106, 10), {30, InkOn(kVideo), TextAlign::Center, true});
    SceneObject& boost = AddBox(face, "Boost", Right(56, 0, 78, 78), kBackground).Object();
    AddImage(boost, "Lasers", "items/lasers", Fill(8));

    panel.MainBtn = AddIconButton(card, "MainBtn", "icons/home", Bottom(-180, 100, 140, 110));
    panel.RetryBtn = AddTextButton(card, "RetryBtn", "RESULT_RETRY", Bottom(80, 100, 340, 110), kGo, "icons/retry");
    return panel;
}

}  // namespace orvalin::screens
