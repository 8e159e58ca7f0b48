/*
 * Lets other screens reach parts of the main game panel without handling that panel themselves.
 * Nearly all the work is forwarding, and the panel is fetched from the scene on each call, so the
 * scene must hold one whenever a function here is used.
 */
#include "screens/hud/HudForScreens.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"

namespace orvalin::screens {
namespace {

UIGameMainPanel& Panel() {
    return *Scene().TheUIGameMainPanel;
}

}  // namespace

Handle<UIGameItemPurchasePanel> HudForScreens::ItemPurchasePanel() {
    return Panel().TheUIGameItemPurchasePanel;
}

Handle<UIGameItemHelpPanel> HudForScreens::ItemHelpPanel() {
    return Panel().TheUIGameItemHelpPanel;
}

bool HudForScreens::IsItemPurchaseShown() {
    return IsShown(Panel().TheUIGameItemPurchasePanel);
}

Handle<Canvas> HudForScreens::GoldBtnCanvas() {
    return Panel().GoldBtnCanvas;
}

void HudForScreens::OverayGoldBtn(bool isOverlay, bool needButton) {
    Panel().OverayGoldBtn(isOverlay, needButton);
}

void HudForScreens::UpdateGameItemInfo(int index) {
    Panel().UpdateGameItemInfo(index);
}

void HudForScreens::UpdateGameItems() {
    // Goes through indices 0 to kGameItemCount - 1, and then refreshes the purchase panel whether
    // or not it is shown.
    for (int item = 0; item < kGameItemCount; ++item) Panel().UpdateGameItemInfo(item);
    Panel().TheUIGameItemPurchasePanel->UpdateInfo();
}

void HudForScreens::ShowItemButtons(bool areShown) {
    Panel().ShowItemButtons(areShown);
}

void HudForScreens::ShowFirstChanceBtn(bool isShown) {
    Panel().FirstChanceBtn->Object().SetActive(isShown);
}

}  // namespace orvalin::screens
