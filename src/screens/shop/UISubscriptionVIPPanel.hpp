#pragma once

#include <array>
#include <vector>

#include "framework/text/LocalizeTMText.hpp"
#include "screens/shop/PurchasePopup.hpp"

namespace orvalin::screens {

/// Sells the VIP plans, and pays a subscriber's gold of the day when it closes.
class UISubscriptionVIPPanel final : public PurchasePopup {
public:
    /// A month, a quarter and a year. Whichever runs, the daily grant is the contents of the first.
    static constexpr std::array kShopIDs{"SHOP11", "SHOP12", "SHOP13"};
    static constexpr std::size_t kPlanCount = kShopIDs.size();

    static UISubscriptionVIPPanel& Build(SceneObject& parent);

    Handle<framework::LocalizeTMText> RewardGoldQuantityTextLoc;
    std::array<Handle<Label>, kPlanCount> PriceTexts;
    std::vector<Handle<framework::LocalizeTMText>> ExpireDayTextLocs;
    std::array<Handle<Button>, kPlanCount> SubscriptionBtns;
    Handle<Button> GetBtn;
    Handle<Button> ReceivedBtn;
    /// The small print, alone in the content of a scroll view.
    Handle<Label> ProductDescText;

    void OnCreate() override;
    void Open() override;
    bool Close() override;
    bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) override;

private:
    void OnSubscription(std::size_t plan);
    void ShowSubscription();
    void FitDescription() const;
};

}  // namespace orvalin::screens
