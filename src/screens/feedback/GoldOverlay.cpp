/*
 * Raises and lowers the gold counter of the menu or of the HUD, whichever is in use, and keeps
 * tall cards clear of it.
 */
#include "screens/feedback/GoldOverlay.hpp"

#include "screens/GameHud.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

void SetLifted(bool isLifted) {
    if (!shell::IsInGame()) return MainMenu::Instance().OverayGoldBtn(isLifted);

    GameHud& hud = GameHud::Instance();
    // Another popup may close while the item purchase popup is still open, and the counter has to
    // stay up for that one.
    if (!isLifted && hud.IsItemPurchaseShown()) return;
    hud.GoldBtnCanvas()->Object().SetActive(isLifted);
    hud.OverayGoldBtn(isLifted, false);
}

/// Ends its object at the lower edge of the counter, which moves with the banner and differs between the screens.
class BelowGoldCounter : public Component {
    void LateUpdate(float /*delta*/) override {
        const Handle<Canvas> counter =
            shell::IsInGame() ? GameHud::Instance().GoldBtnCanvas() : MainMenu::Instance().GoldBtnCanvas();
        const SceneObject& frame = *Object().Parent();
        // The counter's lower edge in the frame's own coordinates. With the frame's top at 500, an
        // edge at 420 gives an offset of -80, and one at 520 gives 0, so the top is never raised.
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
    // It goes on the card's parent, whose area shrinks with the card inside it, so the card must
    // already have one.
    card.Parent()->Add<BelowGoldCounter>();
}

}  // namespace orvalin::screens
