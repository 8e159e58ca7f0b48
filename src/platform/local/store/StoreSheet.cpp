/*
 * Builds the sheet that shows a product's picture, name and price and offers three answers. LookOf
 * picks the picture and the name from the market table; OpenStoreSheet lays them out and ties each
 * button, and the back key, to one StoreChoice. The choice goes back to the caller through
 * onClosed.
 */
#include "platform/local/store/StoreSheet.hpp"

#include "data/tables/DataManager.hpp"
#include "platform/local/Sheet.hpp"
#include "platform/local/store/StoreCatalogue.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/shop/Products.hpp"

namespace orvalin::platform {
namespace {

struct ProductLook {
    std::string Picture;
    std::string NameKey;
    /// The number in the name.
    std::int64_t Amount = 0;
};

ProductLook LookOf(const std::string& productID) {
    using data::ShopType;
    const data::DataManager& tables = data::DataManager::Instance();
    // LocalStore passes a product that StoreCatalogue::Find has returned, so its row is in the
    // table.
    const data::MarketData& row = tables.RawMarketDataCollection.At(productID);
    // The game's own picture of the product, so that the sheet plainly belongs to what the player tapped.
    std::string picture(screens::PictureOf(row));
    if (row.RewardType == ShopType::NOAD) return {std::move(picture), "MENU_NO_ADS"};
    if (row.RewardType == ShopType::Sub) {
        // The period turned back into days is the number in the name: 90 for SHOP12.
        return {std::move(picture), "LOCAL_STORE_VIP", StoreCatalogue::PeriodOf(productID) / kTicksPerDay};
    }
    const data::RewardBundle& contents = tables.ProductContents(productID);
    const int* packedGold = contents.Find("gold");
    // Gold in the bundle goes before the row's own quantity. A bundle of 500 gold and one other
    // entry is named as a pack with 500; one of 500 gold alone takes COMMON_41 with the same
    // number.
    const int gold = packedGold ? *packedGold : row.RewardQuantity;
    if (contents.size() > 1) return {std::move(picture), "LOCAL_STORE_PACK", gold};
    return {std::move(picture), "COMMON_41", gold};
}

}  // namespace

void OpenStoreSheet(const services::StoreProduct& product, std::function<void(StoreChoice)> onClosed) {
    using namespace screens::kit;
    // Each closure holds its own copy of onClosed, since the reference may no longer be valid once
    // this function has returned.
    const auto choose = [&](StoreChoice choice) { return [onClosed, choice] { onClosed(choice); }; };
    const ProductLook look = LookOf(product.ID);

    Sheet& sheet = Sheet::Create("LocalStore", choose(StoreChoice::Cancel));
    SceneObject& card = AddCard(sheet.Object(), {600, 690}, "LOCAL_STORE_TITLE");

    SceneObject& offer = AddBox(card, "Offer", Top(0, 204, 524, 176), kBackground, Corner::Large).Object();
    AddImage(offer, "Picture", look.Picture, Left(96, 0, 136, 136));
    AddText(offer, "NameText", {}, Fill(188, 18, 20, 82), {30, kText, TextAlign::Left, true})
        .ForceKeyChangeWithFormat(look.NameKey, look.Amount);
    AddLabel(offer, "PriceText", product.LocalizedPrice, Fill(188, 94, 20, 26), {42, kGold, TextAlign::Left});
    AddText(card, "Note", "LOCAL_STORE_NOTE", Top(0, 362, 524, 104), {26, kDim, TextAlign::Center, true});

    sheet.CloseOn(AddTextButton(card, "BuyBtn", "LOCAL_STORE_BUY", Bottom(0, 198, 524, 96)), choose(StoreChoice::Buy));
    // This button and the next are 252 wide and set 272 apart, which leaves a gap of 20 and spans
    // 524, the width of the one above.
    sheet.CloseOn(AddTextButton(card, "CancelBtn", "LOCAL_STORE_CANCEL", Bottom(-136, 82, 252, 84), kRaised),
                  choose(StoreChoice::Cancel));
    sheet.CloseOn(AddTextButton(card, "LaterBtn", "LOCAL_STORE_LATER", Bottom(136, 82, 252, 84), kRaised),
                  choose(StoreChoice::Later));
    sheet.Show();
}

}  // namespace orvalin::platform
