#pragma once

#include "screens/kit/PopupFrame.hpp"

/// What the cards of the offers have in common.
namespace orvalin::screens::OfferCard {

inline constexpr float kWidth = 600;

/// The picture of what is on offer, floating before a sunburst, with its centre `down` below the card's top.
Image& AddShowpiece(SceneObject& card, std::string_view sprite, float down, float size, Color accent);

/// One line of what the buyer gets: a picture, and words that the caller may format.
framework::LocalizeTMText& AddBenefit(SceneObject& card, std::string name, std::string_view sprite, std::string key,
                                      float down);

/// The large "BuyBtn" at the foot of the card.
kit::LabelledButton AddBuyButton(SceneObject& card);

}  // namespace orvalin::screens::OfferCard
