/*
 * Lays out the language picker: a popup card with a close button and a two-column grid, and the
 * recipe for one language's button. Build hands BuildLanguageButton itself to the panel as the
 * template, so no language button exists yet when it returns.
 */
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/settings/UILanguagePanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr Vec2 kCellSize{280, 84};

void BuildLanguageButton(SceneObject& cell) {
    cell.SetSize(kCellSize);
    SceneObject& face = FaceOf(AddButton(cell, "ChooseBtn", Center(0, 0, kCellSize.x, kCellSize.y)));
    AddText(face, "Text", "LANGUAGE_NAME", Fill(20, 4, 20, 4)).IsForceLanguage = true;

    SceneObject& mark = AddImage(face, UILanguagePanel::kChosenMark, "ui/outline_16", Fill(), kGo).Object();
    SceneObject& disc = AddImage(mark, "Disc", "ui/circle", TopRight(8, 8, 36, 36), kGo).Object();
    AddImage(disc, "Tick", "icons/check", Fill(6), InkOn(kGo));
}

}  // namespace

UILanguagePanel& UILanguagePanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UILanguagePanel>(parent, "UILanguagePanel", {640, 832}, "SETTING_LANGUAGE");
    panel.CloseBtn = AddCloseButton(card);
    panel.LanguageTemplate = BuildLanguageButton;

    // The card is 640 by 832, so these margins leave 576 by 684: two columns of 280 with a gap of
    // 16, and seven rows of 84 with six gaps of 16.
    auto& grid = AddNode(card, "TheGridLayoutGroup", Fill(32, 114, 32, 34)).Add<GridLayout>();
    grid.CellSize = kCellSize;
    grid.Spacing = {16, 16};
    grid.Columns = 2;
    grid.SetEnabled(false);
    panel.TheGridLayoutGroup = grid;
    return panel;
}

}  // namespace orvalin::screens
