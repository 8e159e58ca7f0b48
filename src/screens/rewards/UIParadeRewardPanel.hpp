#pragma once

#include <array>

#include "data/constant/Economy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "screens/shop/PurchasePopup.hpp"

namespace orvalin::screens {

/// The day's five gifts, taken in order: for nothing, for a video, or for money. The menu resets them after midnight.
class UIParadeRewardPanel final : public PurchasePopup {
public:
    struct ItemAsset {
        Handle<Button> GetBtn;
        /// Answers "Lock", "Will" and "Obtain".
        Handle<Animator> GetBtnDecoAnim;
        /// Answers "Default", "Will" and "Obtain".
        Handle<Animator> ListAnim;
        /// Answers "Default", "Get" and "GetEnd".
        Handle<Animator> CheckAnim;
    };

    static UIParadeRewardPanel& Build(SceneObject& parent);

    std::array<ItemAsset, Constant::ParadeRewardMaxCount> TheItemAssets;
    /// On the button of the step for money.
    Handle<Label> PriceText;
    /// Its parent shows in place of the note once every gift is taken.
    Handle<Label> TimeLeftText;
    Handle<SceneObject> Note;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

    /// Claims the next step, whichever button was pressed.
    void OnClickItemGetBtn(int index);

    /// Takes only the parade's own product.
    bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) override;

    /// `needAnim` celebrates the step that was claimed last.
    void UpdateItems(bool needAnim);

private:
    void Claim(int step);
    /// Moves on from a step whose contents have been granted.
    void Complete(int step);

    RoutineHandle _countdown;
};

}  // namespace orvalin::screens
