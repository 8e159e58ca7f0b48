/*
 * Builds the card of the endless result and stores the handles that the panel binds in OnCreate
 * and fills in Open.
 */
#include "screens/kit/PopupFrame.hpp"
#include "screens/results/ResultLayout.hpp"
#include "screens/results/UIGameInfinityResultPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

Label& AddScoreRow(SceneObject& card, std::string name, std::string captionKey, float down, float height,
                   const TextStyle& style) {
    // The row's name is a copy with a suffix, so the name itself is still whole when the label
    // takes it below.
    SceneObject& row =
        AddBox(card, name + "Row", Top(0, down, kResultRowWidth, height), kBackground, Corner::Large).Object();
    AddText(row, "Caption", std::move(captionKey), Left(128, 0, 200, 48), {28, kDim, TextAlign::Left});
    return AddLabel(row, std::move(name), {}, Right(148, 0, 240, height), style);
}

}  // namespace

UIGameInfinityResultPanel& UIGameInfinityResultPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIGameInfinityResultPanel>(parent, "UIGameInfinityResultPanel", {kResultWidth, 740});
    panel.CloseBtn = AddCloseButton(card);
    AddResultEmblem(card, "icons/trophy", kGold);
    // The caption is the same for each endless game, so its key is set here and not in Open.
    AddResultHeading(card, "RESULT_GAME_OVER", 122).Key = "MENU_ENDLESS";

    panel.CurrentScoreText =
        AddScoreRow(card, "CurrentScoreText", "RESULT_SCORE", 292, 96, {52, kText, TextAlign::Right});
    panel.BestScoreText = AddScoreRow(card, "BestScoreText", "RESULT_BEST", 390, 72, {34, kGold, TextAlign::Right});

    const LabelledButton video = AddVideoGoldButton(card, "ADGoldBtn", Bottom(0, 226, kResultRowWidth, 100));
    panel.ADGoldBtn = video.Control;
    panel.AdFreeGoldRewardText = video.Text;
    // Measured from the centre, this button spans -250 to -110 and the next one -90 to 250:
    // together they fill the row width of 500 with a gap of 20.
    panel.MainBtn = AddIconButton(card, "MainBtn", "icons/home", Bottom(-180, 100, 140, 110));
    panel.RetryBtn = AddTextButton(card, "RetryBtn", "RESULT_RETRY", Bottom(80, 100, 340, 110), kGo, "icons/retry");
    return panel;
}

}  // namespace orvalin::screens
