#pragma once

#include "engine/render/Label.hpp"
#include "screens/shop/PurchasePopup.hpp"

namespace orvalin::screens {

/// The offer to remove the banner and the interstitials for good.
class UIRemoveADPanel final : public PurchasePopup {
public:
    static constexpr const char* kShopID = "SHOP09";

    static UIRemoveADPanel& Build(SceneObject& parent);

    Handle<Button> BuyBtn;
    Handle<Label> PriceText;

    void OnCreate() override;
    void Open() override;
    bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) override;
};

}  // namespace orvalin::screens
