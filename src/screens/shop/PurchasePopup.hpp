#pragma once

#include "data/save/PaymentData.hpp"
#include "engine/ui/Button.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// Base of the popups that sell for money: from `Open` to `Close`, the completed purchases are offered to it.
class PurchasePopup : public framework::UIPopupPanel {
public:
    Handle<Button> CloseBtn;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

    /// Answers whether it has granted the record; one that it leaves is queued. A purchase that was deferred may
    /// bring it any product at all.
    virtual bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) = 0;

protected:
    /// Starts the purchase of a product that is bought only once. If its Log item says that it has been, the menu is
    /// refreshed instead.
    static void BuyOnce(const std::string& productID, std::string_view boughtFlag, void (*refreshMenu)());
    /// If the payment is for that product, sets its Log item, refreshes the menu once the scene is ready, and answers
    /// true.
    static bool TakeOnce(const data::PaymentData& aPaymentData, const std::string& productID,
                         std::string_view boughtFlag, void (*refreshMenu)());
};

}  // namespace orvalin::screens
