#include "screens/feedback/GoldOverlay.hpp"

#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

void SetLifted(bool isLifted) {
    if (!shell::IsInGame()) return Scene().TheUIMainMenuPanel->OverayGoldBtn(isLifted);

    UIGameMainPanel& hud = *Scene().TheUIGameMainPanel;
    if (!isLifted && IsShown(hud.TheUIGameItemPurchasePanel)) return;
    hud.GoldBtnCanvas->Object().SetActive(isLifted);
    hud.OverayGoldBtn(isLifted, false);
}

}  // namespace

void LiftGoldCounter() {
    SetLifted(true);
}
void RestoreGoldCounter() {
    SetLifted(false);
}

}  // namespace orvalin::screens
