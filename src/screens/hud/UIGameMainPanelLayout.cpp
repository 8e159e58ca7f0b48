#include "engine/render/View.hpp"
#include "screens/hud/HudSections.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"
#include "screens/ingame/UIGameItemHelpPanel.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"
#include "screens/ingame/UIGameLastChancePanel.hpp"
#include "screens/ingame/UIGamePreviewPanel.hpp"
#include "screens/kit/BoardArea.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

/// What a wide screen shows beyond the reference screen, which reaches a little past the walls.
constexpr float kWallMargin = 8;
constexpr Place kLeftOfBoard{{0, 0}, {0, 1}, {-kOffScreen, 0}, {-kWallMargin, 0}};
constexpr Place kRightOfBoard{{1, 0}, {1, 1}, {kWallMargin, 0}, {kOffScreen, 0}};

}  // namespace

UIGameMainPanel& UIGameMainPanel::Build(SceneObject& parent) {
    SceneObject& root = AddNode(parent, "root", Center(0, 0, kReferenceScreen.x, kReferenceScreen.y));
    SceneObject& object = AddNode(root, "UIGameMainPanel");
    object.SetActive(false);
    auto& hud = object.Add<UIGameMainPanel>();

    // The frames hide the rows of a tall map that have yet to come down, and the effects that overshoot the field.
    SceneObject& board = AddBoardArea(object);
    AddBox(board, "LeftFrame", kLeftOfBoard, kBackground, Corner::Square);
    AddBox(board, "RightFrame", kRightOfBoard, kBackground, Corner::Square);
    AddBox(board, "UpperFrame", kAboveBoard, kBackground, Corner::Square);
    SceneObject& lowerFrame = AddBox(board, "LowerFrame", kBelowBoard, kPanel, Corner::Square).Object();
    AddBox(lowerFrame, "BallLine", TopBand(3), kLine, Corner::Square);
    // A tall screen keeps the reference layout around the board, and shows its background beyond it, as a wide one
    // does.
    AddBox(board, "BelowTrayFrame", kBelowTray, kBackground, Corner::Square);

    BuildHudTray(hud, AddNode(board, "Tray", TrayPlace()));
    BuildHudOverlays(hud, board);
    BuildHudHeader(hud, object);
    return hud;
}

void UIGameMainPanel::BuildPopups(SceneObject& popupRoot) {
    TheUIGamePreviewPanel = UIGamePreviewPanel::Build(popupRoot);
    TheUIGameItemPurchasePanel = UIGameItemPurchasePanel::Build(popupRoot);
    TheUIGameLastChancePanel = UIGameLastChancePanel::Build(popupRoot);
    TheUIGameItemHelpPanel = UIGameItemHelpPanel::BuildItemHelp(popupRoot);
    TheUIGameSkillHelpPanel = UIGameItemHelpPanel::BuildSkillHelp(popupRoot);
    TheUIGameIntroHelpPanel = UIGameIntroHelpPanel::Build(popupRoot);
}

}  // namespace orvalin::screens
