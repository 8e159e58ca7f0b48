/*
 * Builds the card of the offer from top to bottom: picture, three benefits, a note and the buy
 * button. It also fills the handles CloseBtn, BuyBtn and PriceText, which OnCreate and Open use
 * without a test.
 */
#include "screens/shop/OfferCard.hpp"
#include "screens/shop/UIRemoveADPanel.hpp"

namespace orvalin::screens {

using namespace kit;

UIRemoveADPanel& UIRemoveADPanel::Build(SceneObject& parent) {
    auto [offer, card] = AddPopup<UIRemoveADPanel>(parent, "UIRemoveADPanel", {OfferCard::kWidth, 840}, "MENU_NO_ADS");
    OfferCard::AddShowpiece(card, "pictures/no_ads", 230, 176, kTeal);
    offer.CloseBtn = AddCloseButton(card);

    // The benefits stand 78 apart, at 404, 482 and 560.
    OfferCard::AddBenefit(card, "Text", "icons/check", "OFFER_NO_BANNER", 404);
    OfferCard::AddBenefit(card, "Text", "icons/check", "OFFER_NO_BREAKS", 482);
    OfferCard::AddBenefit(card, "Text", "icons/check", "OFFER_PAY_ONCE", 560);
    AddText(card, "Note", "OFFER_VIDEOS_STAY", Top(0, 646, OfferCard::kWidth - 72, 72), kNoteStyle);

    const LabelledButton buy = OfferCard::AddBuyButton(card);
    offer.BuyBtn = buy.Control;
    offer.PriceText = buy.Text;
    return offer;
}

}  // namespace orvalin::screens
