/*
 * Lays out the purchase popup, with one row for each game item, and stores the handles that the
 * panel works with later. Price and quantity are left blank here: OnCreate fills in the first, and
 * UpdateInfo the second at each opening.
 */
#include "data/tables/DataManager.hpp"
#include "screens/ingame/UIGameItemPurchasePanel.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

UIGameItemPurchaseItemAsset AddRow(SceneObject& card, int index) {
    constexpr float kRowStep = 180;
    const std::string id = GameItemID(index);
    // Rows 168 high at steps of 180 leave a gap of 12: indexes 0, 1 and 2 sit at 194, 374 and 554.
    // The card's height is fixed in Build and does not grow with the rows.
    SceneObject& row =
        AddBox(card, "Item", Top(0, 194 + kRowStep * static_cast<float>(index), 604, 168), kBackground, Corner::Large)
            .Object();
    Image& icon = AddImage(row, "IconImage", {}, Left(66, 19, 84, 84));
    icon.Picture = data::DataManager::Instance().ItemSprite(id);
    Label& quantity = AddLabel(row, "QuantityText", {}, Left(66, -46, 104, 32), {25});
    AddText(row, "Name", "ITEM_NAME_" + id, Left(268, 48, 280, 40), {29, kText, TextAlign::Left});
    auto& note = AddText(row, "Note", "ITEM_HELP_" + id, Left(268, -24, 280, 100), {21, kDim, TextAlign::Left, true});
    note.Object().Get<Label>()->Vertical = VerticalAlign::Top;
    const LabelledButton buy = AddPriceButton(row, "BuyBtn", Right(98, 0, 160, 88), kGo, "pictures/coin");
    // The order must follow the members of UIGameItemPurchaseItemAsset.
    return {icon, quantity, buy.Control, buy.Text};
}

}  // namespace

UIGameItemPurchasePanel& UIGameItemPurchasePanel::Build(SceneObject& parent) {
    const auto [panel, card] =
        AddPopup<UIGameItemPurchasePanel>(parent, "UIGameItemPurchasePanel", {656, 846}, "ITEM_PURCHASE_TITLE");
    panel.CloseBtn = AddCloseButton(card);
    for (int index = 0; index < kGameItemCount; ++index)
        panel.TheUIGameItemPurchaseItemAssets[index] = AddRow(card, index);
    return panel;
}

}  // namespace orvalin::screens
