#pragma once

#include "framework/text/LocalizeTMText.hpp"
#include "screens/shop/BundleSlots.hpp"
#include "screens/shop/PurchasePopup.hpp"

namespace orvalin::screens {

/// The offer of a pack that can be bought only once.
class UIStarterKitPanel final : public PurchasePopup {
public:
    static constexpr const char* kShopID = "SHOP10";

    static UIStarterKitPanel& Build(SceneObject& parent);

    Handle<Button> BuyBtn;
    Handle<Label> PriceText;
    /// On the gold label of `Contents`.
    Handle<framework::LocalizeTMText> GoldQuantityTextLoc;
    BundleSlots Contents;

    void OnCreate() override;
    void Open() override;
    bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) override;
};

}  // namespace orvalin::screens
