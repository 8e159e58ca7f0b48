/*
 * Delivers a product that is already paid for or owed: DoPayment looks up its row, counts an
 * event, grants the contents and then announces the change to the save. It does not check whether
 * the product was delivered before; that is up to its callers.
 */
#include "data/save/UserData.hpp"
#include "screens/GameHud.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/RewardItem.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using data::ShopType;

const char* PurchaseEventOf(std::string_view productID) {
    constexpr std::pair<std::string_view, const char*> kEvents[] = {
        {"SHOP02", "gold_5500"},    {"SHOP03", "gold_11000"}, {"SHOP04", "gold_33000"}, {"SHOP05", "gold_55000"},
        {"SHOP06", "pack_3300"},    {"SHOP07", "pack_22000"}, {"SHOP08", "pack_55000"}, {"SHOP09", "ads_free"},
        {"SHOP10", "starter_3300"}, {"SHOP11", "vip12000"},   {"SHOP12", "vip25000"},   {"SHOP13", "vip119000"},
    };
    for (const auto& [id, event] : kEvents) {
        if (id == productID) return event;
    }
    // A product without a row of its own, such as SHOP01, is counted under this name.
    return "default";
}

}  // namespace

void UIShopPopupPanel::DoPayment(const std::string& marketDataID, int boostBonus) {
    const data::MarketData& row = Market().At(marketDataID);
    shell::LogCountEvent(PurchaseEventOf(marketDataID));

    if (row.RewardType == ShopType::Gold) {
        // The boost counts for gold packs only; a bundle is granted as its row states.
        GrantGold(GoldOf(row, boostBonus));
    } else if (row.RewardType == ShopType::Pack || row.RewardType == ShopType::Sub) {
        const data::RewardBundle& contents = ContentsOf(row);
        GrantBundle(contents);
        if (GoldOf(contents) != 0) MainMenu::Instance().OnChangeCurrencyGold();
        if (shell::IsInGame()) GameHud::Instance().UpdateGameItems();
    }
    // Comes last, so that whoever listens finds the grant already made.
    data::UserData::Instance().PropertyChanged();
}

}  // namespace orvalin::screens
