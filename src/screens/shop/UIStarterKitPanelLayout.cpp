/*
 * Lays out the starter offer on one card and leaves the price and the gold amount for Open to
 * fill. The bonus and the picture come from the product's market row when the popup is built.
 */
#include "screens/shop/OfferCard.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/UIStarterKitPanel.hpp"

namespace orvalin::screens {

using namespace kit;

UIStarterKitPanel& UIStarterKitPanel::Build(SceneObject& parent) {
    constexpr float kInner = OfferCard::kWidth - 72;
    const data::MarketData& product = Market().At(kShopID);
    auto [offer, card] =
        AddPopup<UIStarterKitPanel>(parent, "UIStarterKitPanel", {OfferCard::kWidth, 840}, "OFFER_STARTER_TITLE");
    OfferCard::AddShowpiece(card, PictureOf(product), 234, 224, kGold);
    offer.CloseBtn = AddCloseButton(card);
    // A BonusIntValue of 50 reads +50%.
    Label& bonus =
        AddBadge(card, "BonusText", fmt::format("+{0}%", product.BonusIntValue), Top(166, 176, 136, 52), kPink);
    bonus.Object().Parent()->SetLocalRotation(-8);

    offer.Contents = BundleSlots::Build(card, Top(0, 412, kInner, 64), Top(0, 530, kInner + 12, 132), kBackground);
    // Needs Contents to be built first: the component goes on its gold label, slot 0, and gets its
    // text in Open.
    offer.GoldQuantityTextLoc = offer.Contents.RewardText[0]->Object().Add<framework::LocalizeTMText>(std::string());
    AddText(card, "Note", "OFFER_STARTER_NOTE", Top(0, 648, kInner, 72), kNoteStyle);

    const LabelledButton buy = OfferCard::AddBuyButton(card);
    offer.BuyBtn = buy.Control;
    offer.PriceText = buy.Text;
    return offer;
}

}  // namespace orvalin::screens
