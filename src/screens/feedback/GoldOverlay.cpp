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

/// Ends its object at the lower edge of the counter, which moves with the banner and differs between the screens.
class BelowGoldCounter : public Component {
    void LateUpdate(float /*delta*/) override {
        const Handle<Canvas> counter =
            shell::IsInGame() ? Scene().TheUIGameMainPanel->GoldBtnCanvas : Scene().TheUIMainMenuPanel->GoldBtnCanvas;
        const SceneObject& frame = *Object().Parent();
        const float edge = frame.ToWorld().InversePoint(counter->Object().WorldRect().Min).y;
        Object().SetOffsets({0, 0}, {0, std::min(0.0f, edge - frame.LocalRect().Max.y)});
    }
};

}  // namespace

void LiftGoldCounter() {
    SetLifted(true);
}
void RestoreGoldCounter() {
    SetLifted(false);
}

void KeepBelowGoldCounter(SceneObject& card) {
    card.Parent()->Add<BelowGoldCounter>();
}

}  // namespace orvalin::screens
