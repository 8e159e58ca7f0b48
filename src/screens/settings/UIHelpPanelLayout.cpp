#include <span>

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

/// The line of each is the text "BRICK_HELP_<id>". BLK037 stands for all five extra-ball items.
constexpr const char* kSolidBricks[] = {"BLK001", "BLK013", "BLK014", "BLK015", "BLK016", "BLK017",
                                        "BLK018", "BLK019", "BLK020", "BLK021", "BLK044", "BLK045"};
constexpr const char* kItemBricks[] = {"BLK037", "BLK029", "BLK030", "BLK031", "BLK032", "BLK033",
                                       "BLK036", "BLK028", "BLK034", "BLK035", "BLK048", "BLK049"};

constexpr float kRowWidth = 584;
constexpr float kRowHeight = 100;
constexpr float kRowGap = 10;
constexpr float kHeadingHeight = 56;

/// The bricks are numbered as on a board whose strongest has `kHighestHitPoints`.
constexpr int kHitPoints = 12;
constexpr int kHighestHitPoints = 40;

void AddBrickRow(SceneObject& list, const std::string& id, float top) {
    const Place place = Top(0, top + kRowHeight / 2, kRowWidth, kRowHeight);
    SceneObject& row = AddBox(list, "Row", place, kBackground, Corner::Large).Object();
    AddBrickPicture(AddNode(row, "Picture", Left(54, 0, 0, 0)), id, {0, 0}, kHitPoints, kHighestHitPoints);
    AddText(row, "Text", "BRICK_HELP_" + id, Fill(108, 6, 16, 6), {24, kText, TextAlign::Left, true});
}

/// Returns where the next section starts.
float AddSection(SceneObject& list, std::string headingKey, std::span<const char* const> ids, float top) {
    AddText(list, "Heading", std::move(headingKey), Top(0, top + kHeadingHeight / 2, kRowWidth - 24, kHeadingHeight),
            {26, kDim, TextAlign::Left});
    top += kHeadingHeight;
    for (const char* id : ids) {
        AddBrickRow(list, id, top);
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
    float height = AddSection(list, "BRICK_HELP_SOLID", kSolidBricks, 0);
    height = AddSection(list, "BRICK_HELP_ITEMS", kItemBricks, height);
    list.SetSize({list.Size().x, height});
    return panel;
}

}  // namespace orvalin::screens
