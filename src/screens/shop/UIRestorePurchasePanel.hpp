#pragma once

#include "data/save/PaymentData.hpp"
#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "screens/shop/BundleSlots.hpp"

namespace orvalin::screens {

/// Hands over the purchases that completed while no popup was there to take them, oldest first, one for each answer.
/// It leaves the input block alone, which would keep the player from answering.
class UIRestorePurchasePanel final : public framework::UIPopupPanel {
public:
    static UIRestorePurchasePanel& Build(SceneObject& parent);

    Handle<Button> YesBtn;
    Handle<Image> ProductImage;
    BundleSlots Contents;
    /// Shown in place of the contents for the removal of the ads.
    Handle<SceneObject> NoAdsRoot;

    void OnCreate() override;
    /// Shows the oldest record, or closes at once when there is none.
    void Open() override;
    /// Grants the record that is shown, and stays open if another one waits.
    bool Close() override;

    /// Takes the oldest record off the queue and grants it. One of an unknown product is only logged.
    void AbsorbProduct();

private:
    void DropUnknownProducts();
    void Show(const data::PaymentData& record) const;
    void MakeRoomForItems(bool hasItems) const;
};

}  // namespace orvalin::screens
