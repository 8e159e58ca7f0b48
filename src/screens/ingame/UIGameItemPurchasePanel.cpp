/*
 * Runs the item shop inside a game. OnCreate writes the prices and binds each row's button to its
 * index, which also picks the price and the item ID, so the three must share one order. A purchase
 * takes the gold first, then adds the item and refreshes the HUD, the rows and the gold counter.
 */
#include "screens/ingame/UIGameItemPurchasePanel.hpp"

#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/GameHud.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

namespace {

int PriceOf(int index) {
    return data::DataManager::Instance().RawItemDataCollection.InventoryArray.at(index).Price;
}

}  // namespace

void UIGameItemPurchasePanel::OnCreate() {
    CloseBtn->OnClick.Set([this] { Close(); });
    for (int index = 0; index < kGameItemCount; ++index) {
        const UIGameItemPurchaseItemAsset& row = TheUIGameItemPurchaseItemAssets[index];
        row.PriceText->SetText(framework::NumberText(PriceOf(index)));
        row.BuyBtn->OnClick.Set([this, index] { OnClickBuyBtn(index); });
    }
    UIPopupPanel::OnCreate();
}

void UIGameItemPurchasePanel::Open() {
    UIPopupPanel::Open();
    LiftGoldCounter();
    UpdateInfo();
}

bool UIGameItemPurchasePanel::Close() {
    UIPopupPanel::Close();
    // The shop popup can be opened from here and leaves the counter lifted while this panel shows,
    // so putting it back falls to this panel.
    RestoreGoldCounter();
    return true;
}

void UIGameItemPurchasePanel::UpdateInfo() {
    for (int index = 0; index < kGameItemCount; ++index) {
        const std::int64_t quantity = data::UserData::Instance().GameItemQuantity(GameItemID(index));
        TheUIGameItemPurchaseItemAssets[index].QuantityText->SetText(framework::CountText(quantity));
    }
}

void UIGameItemPurchasePanel::OnClickBuyBtn(int index) {
    data::UserData& user = data::UserData::Instance();
    // Nothing is handed out unless the gold was taken. Otherwise the shop opens at its gold tab,
    // and this panel stays open for another try.
    if (!user.TrySpendGold(PriceOf(index))) {
        ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Gold);
        MainMenu::Instance().ShowNotifyLocKey("COMMON_40");
        return;
    }
    user.AddGameItem(GameItemID(index), 1);
    shell::ApplicationManager::Instance().LogEventGoldSpend(GameItemID(index));
    GameHud::Instance().UpdateGameItemInfo(index);
    UpdateInfo();
    MainMenu::Instance().OnForceCurrencyGold();
}

}  // namespace orvalin::screens
