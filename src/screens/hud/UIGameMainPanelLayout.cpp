#include "engine/render/View.hpp"
#include "screens/hud/BoardArea.hpp"
#include "screens/hud/HudSections.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"
#include "screens/ingame/UIGameItemHelpPanel.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"
#include "screens/ingame/UIGameLastChancePanel.hpp"
#include "screens/ingame/UIGamePreviewPanel.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens {

using namespace kit;

UIGameMainPanel& UIGameMainPanel::Build(SceneObject& parent) {
    SceneObject& root = AddNode(parent, "root", Center(0, 0, kReferenceScreen.x, kReferenceScreen.y));
    SceneObject& object = AddNode(root, "UIGameMainPanel");
    object.SetActive(false);
    auto& hud = object.Add<UIGameMainPanel>();

    // The frames hide the rows of a tall map that have yet to come down, and the effects that overshoot the field.
    SceneObject& board = AddBoardArea(object);
    AddBox(board, "UpperFrame", kAboveBoard, kBackground, Corner::Square);
    SceneObject& lowerFrame = AddBox(board, "LowerFrame", kBelowBoard, kPanel, Corner::Square).Object();
    AddBox(lowerFrame, "BallLine", TopBand(3), kLine, Corner::Square);

    BuildHudTray(hud, AddNode(board, "Tray", kTrayPlace));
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
