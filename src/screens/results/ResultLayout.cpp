/*
 * Builds the heading and the emblem that the result cards share, both placed from the top of the
 * card.
 */
#include "screens/results/ResultLayout.hpp"

#include "screens/kit/Motion.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

framework::LocalizeTMText& AddResultHeading(SceneObject& card, std::string headlineKey, float down) {
    AddText(card, "Headline", std::move(headlineKey), Top(0, down + 60, kResultRowWidth, 84), {60});
    // The caption has no key yet; the caller sets one through the returned reference.
    return AddText(card, "StageText", {}, Top(0, down, 380, 44), {28, kDim});
}

void AddResultEmblem(SceneObject& card, std::string_view sprite, Color tint) {
    SceneObject& disc = AddImage(card, "Emblem", "ui/circle", Top(0, 0, 164, 164), kLine).Object();
    // The inset of 2 leaves a thin rim of the disc below.
    AddImage(disc, "Ground", "ui/circle", Fill(2), kRaised);
    AddLoop(AddImage(disc, "Picture", sprite, Fill(30), tint).Object(), Bob(4, 2.4f));
}

}  // namespace orvalin::screens
