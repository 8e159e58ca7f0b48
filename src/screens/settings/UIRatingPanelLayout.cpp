/*
 * Builds the rating popup: the framed card, a close button, the arch of stars, the message and a
 * single answer, with both buttons stored for UIRatingPanel::OnCreate to wire.
 */
#include <cmath>

#include "screens/kit/Buttons.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "screens/settings/UIRatingPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

/// Five stars in an arch, the middle one largest.
void AddStars(SceneObject& card) {
    SceneObject& arch = AddNode(card, "Stars", Top(0, 180, 520, 140));
    AddGlow(arch, Fill(-20, -50, -20, -50), kGold.WithAlpha(0.22f));
    for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        // Each step away from the middle takes 16 off the side: 84, 100, 116, 100, 84.
        const float side = 116 - 16 * std::abs(step);
        // The centres lie 0, 105 and 200 to either side, and the offset falls with the square of
        // the step, 8, 0 and -24, which bends the row into an arch.
        const Place place = Center(step * (110 - 5 * std::abs(step)), 8 - 8 * step * step, side, side);
        AddImage(arch, "Star", "icons/star", place, kGold).Object().SetLocalRotation(-9 * step);
    }
    AddTwinkles(arch, "Twinkles", Fill(), kText);
}

}  // namespace

UIRatingPanel& UIRatingPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIRatingPanel>(parent, "UIRatingPanel", PromptSize(3), "RATING_TITLE");
    panel.CloseBtn = AddCloseButton(card);
    AddStars(card);
    AddMessage(card, "Message", "RATING_TEXT");
    panel.YesBtn = AddAnswer(card, "YesBtn", "RATING_YES", AnswerSide::Whole);
    return panel;
}

}  // namespace orvalin::screens
