/*
 * Supplies the pieces that offer cards share: a showpiece, a benefit line and a buy button. The
 * line and the button are 528 wide, which leaves 36 on each side of the card.
 */
#include "screens/shop/OfferCard.hpp"

#include "screens/kit/Motion.hpp"
#include "screens/kit/Particles.hpp"

namespace orvalin::screens::OfferCard {

using namespace kit;

Image& AddShowpiece(SceneObject& card, std::string_view sprite, float down, float size, Color accent) {
    SceneObject& stage = AddNode(card, "Showpiece", Top(0, down, size, size));
    // The negative margin lets the rays reach past the stage: at a size of 200, by 72 on each
    // side.
    AddRays(stage, Fill(-size * 0.36f), accent);
    Image& picture = AddImage(stage, "Picture", sprite, Fill());
    // Only the picture bobs; the rays and the twinkles belong to the stage and stay in place.
    AddLoop(picture.Object(), Bob(8, 2.4f));
    AddTwinkles(stage, "Twinkles", Fill(-size * 0.3f, 0, -size * 0.3f, 0), accent);
    return picture;
}

framework::LocalizeTMText& AddBenefit(SceneObject& card, std::string name, std::string_view sprite, std::string key,
                                      float down) {
    SceneObject& row = AddBox(card, "Benefit", Top(0, down, kWidth - 72, 68), kBackground, Corner::Large).Object();
    // Sprites under "icons/" are tinted with kGo, and other pictures get kWhite.
    AddImage(row, "Icon", sprite, Left(42, 0, 42, 42), sprite.starts_with("icons/") ? kGo : kWhite);
    return AddText(row, std::move(name), std::move(key), Fill(80, 4, 16, 4), {26, kText, TextAlign::Left});
}

LabelledButton AddBuyButton(SceneObject& card) {
    constexpr Place kPlace = Bottom(0, 88, kWidth - 72, 104);
    return AddPriceButton(card, "BuyBtn", kPlace);
}

}  // namespace orvalin::screens::OfferCard
