/*
 * Runs the three pages of the shop and grants payments that complete while it is open. Tabs change
 * through their toggles, which lead to OnValueChangedTab; that one shows the page and brings its
 * contents up to date. The buttons of products sold for cash merely start a purchase, and the
 * goods arrive later through OnPurchaseSuccess. The list of balls gets its count, heights and
 * cells from this panel as its Source.
 */
#include "screens/shop/UIShopPopupPanel.hpp"

#include "data/tables/DataManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/UIBallShopCellViewItemPanel.hpp"
#include "screens/shop/UIRemoveADPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "services/purchases/Checkout.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {
namespace {

using data::MarketData;
using data::ShopType;
namespace Checkout = services::Checkout;

/// The label lies on a badge, which shows only for a product that has a bonus to advertise.
void ShowBonusMark(Label& mark, const MarketData& row) {
    mark.SetText(fmt::format("+{0}%", row.BonusIntValue));
    mark.Object().Parent()->SetActive(row.BonusIntValue > 0);
}

// The caller tests just BoosterRoot, so an entry that has it needs BoosterText too.
void ShowBooster(const UIShopGoldPopupAsset& entry, const MarketData& row) {
    const services::BrivaneManager& promotion = services::BrivaneManager::Instance();
    entry.BoosterRoot->SetActive(promotion.GoldBonusPercent() > 0);
    entry.BoosterText->SetText("+" + framework::NumberText(promotion.GoldBonusOf(row.RewardQuantity)));
}

// The quantity is captured by value because the callback can outlive this call. A video that was
// not watched to the reward grants and logs nothing.
void WatchVideoForGold(int quantity) {
    services::ShowRewardedVideo([quantity](bool isWatched) {
        if (!isWatched) return;
        shell::LogCountEvent("reward1_gold10");
        shell::ApplicationManager::Instance().LogEventService("Etc", "free_shop");
        GrantGold(quantity);
    });
}

}  // namespace

void UIShopPopupPanel::OnCreate() {
    for (const UIShopPopupTabAsset& tab : TheUIShopPopupTabAssets) {
        tab.TheToggle->OnValueChanged.Set([this](bool isOn) { OnValueChangedTab(isOn); });
    }
    // Has to be set before ReloadData, which needs the source for its cells.
    BallList->Source = this;
    BallList->OnSnapped.Set([this](int) { BallList->View().HasInertia = true; });
    BallList->ReloadData();
    PurchasePopup::OnCreate();
}

void UIShopPopupPanel::Open(TabType tabType) {
    PurchasePopup::Open();
    Toggle& toggle = *TheUIShopPopupTabAssets.at(static_cast<std::size_t>(tabType)).TheToggle;
    // A toggle that is on already has no change to report, so its page is brought up to date by a
    // direct call. This is the case when the shop opens again on the tab it showed last.
    if (toggle.IsOn()) {
        OnValueChangedTab(true);
    } else {
        toggle.SetOn(true);
    }
    LiftGoldCounter();
}

bool UIShopPopupPanel::Close() {
    PurchasePopup::Close();
    RestoreGoldCounter();
    return true;
}

bool UIShopPopupPanel::OnPurchaseSuccess(const data::PaymentData& aPaymentData) {
    // Answering false leaves the record for the queue instead of granting it behind a hidden shop.
    if (!Object().IsActiveInHierarchy()) return false;
    DoPayment(aPaymentData.product_dataid, aPaymentData.boostBonusInt);
    return true;
}

void UIShopPopupPanel::OnValueChangedTab(bool isOn) {
    // A change of tab reports twice, once for the toggle that goes off and once for the one that
    // goes on; only the second counts.
    if (!isOn) return;
    for (int index = 0; const UIShopPopupTabAsset& tab : TheUIShopPopupTabAssets) {
        tab.ThePanelAnimator->Object().SetActive(false);
        tab.TheText->Tint = TabUnselectFontColor;
        // The event doesn't say which toggle sent it, so the index is found by looking for the one
        // that is on. If none is, the former index stays.
        if (tab.TheToggle->IsOn()) SelectedTabIndex = index;
        ++index;
    }
    const UIShopPopupTabAsset& selected = TheUIShopPopupTabAssets[SelectedTabIndex];
    selected.TheToggle->Object().SetAsLastSibling();
    selected.TheText->Tint = TabSelectFontColor;
    selected.ThePanelAnimator->Object().SetActive(true);

    switch (static_cast<TabType>(SelectedTabIndex)) {
        case TabType::Gold: return UpdateGoldShop();
        case TabType::Ball: return BallList->RefreshActiveCellViews();
        case TabType::Package: return UpdatePackageShop();
    }
}

void UIShopPopupPanel::UpdateGoldShop() {
    for (std::size_t i = 0; i < TheUIShopGoldPopupAssets.size(); ++i) {
        const UIShopGoldPopupAsset& entry = TheUIShopGoldPopupAssets[i];
        const bool isLast = i + 1 == TheUIShopGoldPopupAssets.size();
        // Entries and rows match by position. With six entries, the first five take gold rows 0 to
        // 4 and the sixth takes the first NoAD row; too few rows make `at` throw.
        const MarketData& row = isLast ? Market().NoADTypeArray.at(0) : Market().GoldTypeArray.at(i);

        if (entry.RewardText) entry.RewardText->SetText(framework::NumberText(row.RewardQuantity));
        if (entry.CostText) entry.CostText->SetText(Checkout::PriceText(row.ID));
        if (entry.BoosterRoot) ShowBooster(entry, row);
        if (entry.BonusMarkText) ShowBonusMark(*entry.BonusMarkText, row);
        // The handler keeps its own copy of the row, since it runs long after this loop.
        entry.BuyBtn->OnClick.Set([this, row] { OnClickGoldEntry(row); });
    }
    // The first entry is the one for a video, and can be pressed only if one was loaded when the
    // page was filled. The list must not be empty.
    TheUIShopGoldPopupAssets.front().BuyBtn->Interactable = services::AdsManager::Instance().IsRewardVideoLoaded();
}

void UIShopPopupPanel::OnClickGoldEntry(const MarketData& row) {
    // Tested before the cost, so this row leads to the offer whatever its CostType.
    if (row.RewardType == ShopType::NOAD) {
        // Has to come before the other popup opens: closing empties the slot for purchases, which
        // the offer's own Open fills.
        Close();
        ShowPopup(Scene().TheUIRemoveADPanel);
    } else if (row.CostType == ShopType::Cash) {
        Checkout::StartPurchase(row.ID);
    } else if (row.CostType == ShopType::Ad) {
        WatchVideoForGold(row.RewardQuantity);
    }
}

void UIShopPopupPanel::UpdatePackageShop() {
    for (std::size_t i = 0; i < TheUIShopPackagePopupAssets.size(); ++i) {
        const UIShopPackagePopupAsset& entry = TheUIShopPackagePopupAssets[i];
        // Matched by position as well, so the table needs at least as many packs as there are
        // entries.
        const MarketData& row = Market().PackageTypeArray.at(i);
        entry.CostText->SetText(Checkout::PriceText(row.ID, /*fallbackPrefix=*/{}));
        ShowBonusMark(*entry.BonusText, row);
        entry.Contents.Show(row.CustomDataHashtable);
        entry.BuyBtn->OnClick.Set([id = row.ID] { Checkout::StartPurchase(id); });
    }
}

int UIShopPopupPanel::GetNumberOfCells(RecyclingList& /*scroller*/) {
    // The same array that a cell's Open reads, so each index below this count has its ball.
    return static_cast<int>(data::DataManager::Instance().RawBallDataCollection.DataArray.size());
}

float UIShopPopupPanel::GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) {
    return UIBallShopCellViewItemPanel::kHeight;
}

CellView& UIShopPopupPanel::GetCellView(RecyclingList& scroller, int dataIndex, int /*cellIndex*/) {
    // The cast holds because the cells are made by Build, which adds this very type. A reused cell
    // still carries its former ball until Open binds it to the new index.
    auto& cell = static_cast<UIBallShopCellViewItemPanel&>(scroller.TakeCellView(UIBallShopCellViewItemPanel::Build));
    cell.Open(dataIndex);
    return cell;
}

}  // namespace orvalin::screens
