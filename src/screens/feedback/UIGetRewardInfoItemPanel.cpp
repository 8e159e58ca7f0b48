/*
 * Shows one of several animated amount labels at a given position, and returns the object to its
 * pool when the animation is over. Opening shows only the chosen label and starts the routine that
 * later closes the panel.
 */
#include "screens/feedback/UIGetRewardInfoItemPanel.hpp"

#include "engine/scene/ObjectPool.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/WhileInState.hpp"

namespace orvalin::screens {

void UIGetRewardInfoItemPanel::Open(Vec2 position, int typeIndex, const std::string& textString) {
    Open();
    Object().SetPosition(position);
    // An index outside the list throws here, before any label is switched.
    const GetRewardInfoItemAsset& asset = TheGetRewardInfoItemAsset.at(typeIndex);
    // The pooled label may have shown another kind last time.
    for (const GetRewardInfoItemAsset& other : TheGetRewardInfoItemAsset) other.TheAnimator->Object().SetActive(false);
    asset.TheAnimator->Object().SetActive(true);
    asset.QuantityText->SetText(textString);
    StartRoutine(etorCloseWhenShown(asset.TheAnimator));
}

Routine UIGetRewardInfoItemPanel::etorCloseWhenShown(Handle<Animator> animator) {
    // One state name serves every label, so each animator in the list needs a state called this.
    co_await WhileInState(animator, "Base Layer.GetRewardInfoItemGold_Open");
    co_await NextFrame();
    Close();
}

bool UIGetRewardInfoItemPanel::Close() {
    UIPanel::Close();
    Scene().GetRewardInfoItemPool->Despawn(Object());
    return true;
}

}  // namespace orvalin::screens
