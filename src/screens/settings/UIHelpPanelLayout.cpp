/*
 * Builds the brick help as one scrolling list with two sections, solid bricks and items, both
 * filled from the same table. The sections are stacked by a running height: AddSection takes the
 * height to start at and returns the one where it stopped, and the final value becomes the height
 * of the list.
 */
#include "data/tables/BrickHelpData.hpp"
#include "data/tables/DataAssets.hpp"
#include "data/tables/TableNames.hpp"
#include "screens/ingame/BrickPicture.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/ScrollArea.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/settings/UIHelpPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kRowWidth = 584;
constexpr float kRowHeight = 100;
constexpr float kRowGap = 10;
constexpr float kHeadingHeight = 56;

/// The bricks are numbered as on a board whose strongest has `kHighestHitPoints`.
constexpr int kHitPoints = 12;
constexpr int kHighestHitPoints = 40;

void AddBrickRow(SceneObject& list, const std::string& id, float top) {
    // `top` is the row's upper edge, while a place is given by its centre.
    const Place place = Top(0, top + kRowHeight / 2, kRowWidth, kRowHeight);
    SceneObject& row = AddBox(list, "Row", place, kBackground, Corner::Large).Object();
    AddBrickPicture(AddNode(row, "Picture", Left(54, 0, 0, 0)), id, {0, 0}, kHitPoints, kHighestHitPoints);
    // The table's id picks both the picture and the text, so a new brick in the table needs a text
    // under "BRICK_HELP_" and its id.
    AddText(row, "Text", "BRICK_HELP_" + id, Fill(108, 6, 16, 6), {24, kText, TextAlign::Left, true});
}

/// The lines of one list of the brick table's help. Returns where the next section starts.
float AddSection(SceneObject& list, std::string headingKey, const data::BrickHelpDataCollection& lines,
                 data::BrickHelpData::List which, float top) {
    AddText(list, "Heading", std::move(headingKey), Top(0, top + kHeadingHeight / 2, kRowWidth - 24, kHeadingHeight),
            {26, kDim, TextAlign::Left});
    top += kHeadingHeight;
    for (const data::BrickHelpData& line : lines.DataArray) {
        // Lines of the other list are passed over without taking up room. A section of three rows
        // that starts at 0 returns 56 + 3 * 110 = 386.
        if (line.ListInt != which) continue;
        AddBrickRow(list, line.ID, top);
        top += kRowHeight + kRowGap;
    }
    return top;
}

}  // namespace

UIHelpPanel& UIHelpPanel::Build(SceneObject& parent) {
    const auto [panel, card] = AddPopup<UIHelpPanel>(parent, "UIHelpPanel", {660, 1060}, "SETTING_HELP");
    panel.CloseBtn = AddCloseButton(card);
    panel.BrickList = AddScrollArea(card, "BrickList", Fill(10, 100, 10, 28), kPanel);

    SceneObject& list = panel.BrickList->Content();
    const auto lines = data::ReadTable<data::BrickHelpDataCollection>({data::TableNames::kBrickHelp});
    float height = AddSection(list, "BRICK_HELP_SOLID", lines, data::BrickHelpData::Solid, 0);
    height = AddSection(list, "BRICK_HELP_ITEMS", lines, data::BrickHelpData::Items, height);
    // The rows don't stretch the list by themselves, so it gets its height here, including the gap
    // after the last row.
    list.SetSize({list.Size().x, height});
    return panel;
}

}  // namespace orvalin::screens
