/*
 * Builds the card that offers to continue a lost game and hands its buttons to the panel. The
 * video offer and the two gold offers lie on the same place, so they cover each other unless just
 * one of them is shown. Prices, the discount and the number in the text come from constants, so
 * the card follows a change to them.
 */
#include "data/constant/Economy.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ingame/UIGameLastChancePanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

constexpr Place kOfferPlace = Bottom(0, 176, 500, 116);

/// "Continue", with room for the price at its right.
Button& AddGoldOffer(SceneObject& card, std::string name, int price) {
    // The words end 204 from the right edge. The price is centred 106 from that edge and 168 wide,
    // so it takes up 22 to 190 and leaves 14 between them.
    Button& button = AddButton(card, std::move(name), kOfferPlace, kGo);
    AddText(FaceOf(button), "Text", "LAST_CHANCE_CONTINUE", Fill(24, 4, 204, 4), {36, InkOn(kGo)});
    SceneObject& pill =
        AddBox(FaceOf(button), "Price", Right(106, 0, 168, 68), Darkened(kGo, 0.3f), Corner::Card).Object();
    AddAmount(pill, "PriceText", "pictures/coin", framework::NumberText(price), Fill(8), {32});
    return button;
}

}  // namespace

UIGameLastChancePanel& UIGameLastChancePanel::Build(SceneObject& parent) {
    const auto [panel, card] =
        AddPopup<UIGameLastChancePanel>(parent, "UIGameLastChancePanel", {580, 720}, "LAST_CHANCE_TITLE");
    AddRays(card, Top(0, 226, 300, 300), kDanger);
    AddLoop(AddImage(card, "Heart", "pictures/heart", Top(0, 226, 160, 160)).Object(), Pulse(1.1f, 0.9f));
    AddText(card, "Text", {}, Top(0, 414, 490, 96), kBodyStyle)
        .ForceKeyChangeWithFormat("LAST_CHANCE_TEXT", Constant::GameLastChanceDestroyBlockCount);

    panel.AdLastChanceBtn =
        AddTextButton(card, "AdLastChanceBtn", "LAST_CHANCE_CONTINUE", kOfferPlace, kVideo, "pictures/video");
    panel.GoldLastChanceBtn = AddGoldOffer(card, "GoldLastChanceBtn", Constant::LastChanceGoldQuantity);
    panel.GoldDiscountLastChanceBtn =
        AddGoldOffer(card, "GoldDiscountLastChanceBtn", Constant::LastChanceGoldDiscountQuantity);
    // Multiplying by 100 comes first, because the integer division would otherwise cut the share
    // to zero. Prices of 300 and 200 would give 33: the remainder is dropped, so the badge doesn't
    // overstate the discount. A full price of zero would not compile.
    constexpr int kDiscountPercent = 100 *
                                     (Constant::LastChanceGoldQuantity - Constant::LastChanceGoldDiscountQuantity) /
                                     Constant::LastChanceGoldQuantity;
    AddBadge(FaceOf(*panel.GoldDiscountLastChanceBtn), "Discount", fmt::format("-{}%", kDiscountPercent),
             TopRight(44, 0, 92, 38), kDanger);

    panel.CloseBtn = AddBareButton(card, "CloseBtn", Bottom(0, 62, 360, 72));
    AddText(FaceOf(*panel.CloseBtn), "Text", "LAST_CHANCE_GIVE_UP", Fill(), {28, kDim});
    return panel;
}

}  // namespace orvalin::screens
