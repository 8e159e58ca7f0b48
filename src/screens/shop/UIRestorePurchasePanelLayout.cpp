/*
 * Builds the card of the panel and later fits its height to the record on show. The picture,
 * headline and items are placed from the top edge, the note and the button from the bottom, so a
 * taller card opens a gap for the items between them.
 */
#include "screens/shop/OfferCard.hpp"
#include "screens/shop/UIRestorePurchasePanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kHeight = 690;
constexpr float kItemsHeight = 132;

}  // namespace

UIRestorePurchasePanel& UIRestorePurchasePanel::Build(SceneObject& parent) {
    constexpr float kInner = OfferCard::kWidth - 72;
    constexpr Place kHeadline = Top(0, 404, kInner, 64);
    auto [popup, card] = AddPopup<UIRestorePurchasePanel>(parent, "UIRestorePurchasePanel",
                                                          {OfferCard::kWidth, kHeight}, "RESTORE_TITLE");
    popup.ProductImage = OfferCard::AddShowpiece(card, {}, 232, 200, kGold);
    popup.Contents = BundleSlots::Build(card, kHeadline, Top(0, 516, kInner + 12, kItemsHeight), kBackground);
    // Shares the headline's place with the contents and is switched on by Show for the removal of
    // the ads.
    popup.NoAdsRoot = AddText(card, "NoAds", "MENU_NO_ADS", kHeadline, {44, kGold}).Object();
    AddText(card, "Note", "RESTORE_NOTE", Bottom(0, 190, kInner, 72), kNoteStyle);
    popup.YesBtn = AddTextButton(card, "YesBtn", "REWARD_CLAIM", Bottom(0, 88, kInner, 104));
    return popup;
}

void UIRestorePurchasePanel::MakeRoomForItems(bool hasItems) const {
    // Relies on the button being a direct child of the card.
    SceneObject& card = *YesBtn->Object().Parent();
    // Computed from the constants and not from the present size, so repeated calls don't add up:
    // 822 with items, 690 without.
    card.SetSize({OfferCard::kWidth, kHeight + (hasItems ? kItemsHeight : 0)});
}

}  // namespace orvalin::screens
