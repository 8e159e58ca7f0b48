/*
 * Lays out the subscription popup: the crown, the daily gold, the plans, the two buttons for a
 * subscriber and the small print in a scroll view. Plans and subscriber's buttons are built over
 * the same area, and ShowSubscription decides which of them is active. Prices, gold and end dates
 * are left for the panel to fill when it opens.
 */
#include "engine/ui/ScrollView.hpp"
#include "screens/shop/OfferCard.hpp"
#include "screens/shop/UISubscriptionVIPPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kInner = OfferCard::kWidth - 72;
/// The middle of the room that the plans share with the subscriber's buttons, from the top.
constexpr float kActionsDown = 660;

void AddPlans(UISubscriptionVIPPanel& vip, SceneObject& card) {
    // Same order as kShopIDs, because the loop index picks the button and price that the panel
    // ties to that product. The two lists must also be equally long.
    constexpr std::array kPeriodKeys{"VIP_PLAN_MONTH", "VIP_PLAN_QUARTER", "VIP_PLAN_YEAR"};
    constexpr int kCount = kPeriodKeys.size();
    for (int plan = 0; plan < kCount; ++plan) {
        // The last plan, the year, gets the gold colour and the badge.
        const bool isBest = plan + 1 == kCount;
        const Color color = isBest ? kGold : kViolet;
        // Buttons 168 wide at steps of 180 leave 12 between them.
        const Place place = Top(Spread(plan, kCount, 180), kActionsDown + 8, 168, 148);
        // All three objects share this name, so reach them through the array.
        Button& button = AddButton(card, "SubscriptionBtns", place, color);
        SceneObject& face = FaceOf(button);
        AddText(face, "Period", kPeriodKeys[plan], Center(0, 24, 148, 40), {26, InkOn(color)});
        vip.PriceTexts[plan] = AddLabel(face, "PriceText", {}, Center(0, -24, 148, 48), {35, InkOn(color)});
        vip.SubscriptionBtns[plan] = button;
        if (!isBest) continue;
        SceneObject& badge = AddBox(face, "Badge", Top(0, -2, 148, 34), kPink, Corner::Card).Object();
        AddText(badge, "Text", "VIP_BEST_VALUE", Fill(10, 0, 10, 0), {19});
    }
}

/// A button for a subscriber, with the plan's end below it.
Button& AddSubscriberButton(UISubscriptionVIPPanel& vip, SceneObject& card, std::string name, std::string key,
                            Color color, std::string_view sprite) {
    Button& button =
        AddTextButton(card, std::move(name), std::move(key), Top(0, kActionsDown - 22, kInner, 104), color, sprite);
    // A child of the button, so the date hides with it; each of the two buttons has its own label
    // for that reason.
    vip.ExpireDayTextLocs.emplace_back(
        AddText(button.Object(), "ExpireDayTextLoc", {}, Bottom(0, -30, kInner, 40), {26, kGold}));
    return button;
}

Label& AddSmallPrint(SceneObject& card) {
    ScrollView& view = ScrollView::AddTo(AddNode(card, "Description", Bottom(0, 88, kInner, 132)));
    const TextStyle style{20, kDim, TextAlign::Center, true};
    // AddText yields the localizing component, while FitDescription needs the label beside it to
    // measure the text.
    return *AddText(view.Content(), "ProductDescText", "VIP_TERMS", Fill(), style).Object().Get<Label>();
}

}  // namespace

UISubscriptionVIPPanel& UISubscriptionVIPPanel::Build(SceneObject& parent) {
    auto [vip, card] =
        AddPopup<UISubscriptionVIPPanel>(parent, "UISubscriptionVIPPanel", {OfferCard::kWidth, 920}, "VIP_TITLE");
    OfferCard::AddShowpiece(card, "pictures/crown", 216, 176, kGold);
    vip.CloseBtn = AddCloseButton(card);

    SceneObject& daily = AddBox(card, "Daily", Top(0, 404, kInner, 108), kBackground, Corner::Large).Object();
    AddText(daily, "Caption", "VIP_EVERY_DAY", Top(0, 26, kInner - 32, 34), {22, kDim});
    Label& gold = AddAmount(daily, "RewardGoldQuantityTextLoc", "pictures/coin", {}, Fill(16, 40, 16, 8), {38, kGold});
    vip.RewardGoldQuantityTextLoc = gold.Object().Add<framework::LocalizeTMText>(std::string());
    OfferCard::AddBenefit(card, "Text", "pictures/no_ads", "VIP_NO_ADS", 504);

    AddPlans(vip, card);
    vip.GetBtn = AddSubscriberButton(vip, card, "GetBtn", "REWARD_CLAIM", kGo, "pictures/coin");
    vip.ReceivedBtn = AddSubscriberButton(vip, card, "ReceivedBtn", "VIP_COLLECTED", kRaised, "icons/check");
    vip.ProductDescText = AddSmallPrint(card);
    return vip;
}

}  // namespace orvalin::screens
