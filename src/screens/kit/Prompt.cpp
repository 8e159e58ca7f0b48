/*
 * Lays out the emblem, message and answers of a prompt at fixed distances from the card's top and
 * foot. These distances and PromptSize depend on each other and must be changed together.
 */
#include "screens/kit/Prompt.hpp"

#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens::kit {

SceneObject& AddEmblem(SceneObject& card, std::string_view icon, Color color) {
    SceneObject& emblem = AddNode(card, "Emblem", Top(0, 176, 128, 128));
    AddGlow(emblem, Fill(-56), color.WithAlpha(0.35f));
    AddImage(emblem, "Disc", "ui/circle", Fill(), color);
    AddImage(emblem, "Icon", icon, Fill(26), kText);
    return emblem;
}

framework::LocalizeTMText& AddMessage(SceneObject& card, std::string name, std::string key) {
    // The margins take 266 + 156 = 422 of the height, so a card from PromptSize(2), 516 high,
    // leaves 94 for two lines. The emblem ends at 240 and the answers at 136 from the foot, clear
    // of both margins.
    return AddText(card, std::move(name), std::move(key), Fill(40, 266, 40, 156), kBodyStyle);
}

Button& AddAnswer(SceneObject& card, std::string name, std::string key, AnswerSide side, Color color) {
    // Two halves of 268 at 142 either side of the middle leave a gap of 16 and span the same 552
    // as a whole answer.
    const Place place = side == AnswerSide::Whole ? Bottom(0, 86, 552, 100)
                                                  : Bottom(side == AnswerSide::Left ? -142 : 142, 86, 268, 100);
    return AddTextButton(card, std::move(name), std::move(key), place, color);
}

}  // namespace orvalin::screens::kit
