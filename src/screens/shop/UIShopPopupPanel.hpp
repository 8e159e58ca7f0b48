#pragma once

#include <array>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/ui/RecyclingList.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/shop/BundleSlots.hpp"
#include "screens/shop/PurchasePopup.hpp"

namespace orvalin::data {
struct MarketData;
}

namespace orvalin::screens {

struct UIShopPopupTabAsset {
    Handle<Toggle> TheToggle;
    Handle<Label> TheText;
    /// That of the tab's page.
    Handle<Animator> ThePanelAnimator;
};

/// One entry of the Gold page. What an entry has no use for is absent.
struct UIShopGoldPopupAsset {
    /// A child of the entry's own object.
    Handle<Image> BGImage;
    Handle<Label> RewardText;
    Handle<Button> BuyBtn;
    Handle<Label> CostText;
    Handle<Label> BonusMarkText;
    /// The extra gold of a promotion.
    Handle<SceneObject> BoosterRoot;
    Handle<Label> BoosterText;
};

struct UIShopPackagePopupAsset {
    BundleSlots Contents;
    Handle<Button> BuyBtn;
    Handle<Label> CostText;
    Handle<Label> BonusText;
};

/// The shop, in the menu and over a game: gold and packs for money, and balls for gold.
class UIShopPopupPanel final : public PurchasePopup, private ListSource {
public:
    enum class TabType { Gold, Ball, Package };

    static UIShopPopupPanel& Build(SceneObject& parent);

    /// Grants one product of the market table: the only way in which what was bought reaches the inventory. A
    /// `boostBonus` above 0 adds the gold bonus that is in force now to a product of gold.
    static void DoPayment(const std::string& marketDataID, int boostBonus);

    Color TabSelectFontColor = kWhite;
    Color TabUnselectFontColor = kWhite;
    /// In the order of `TabType`.
    std::array<UIShopPopupTabAsset, 3> TheUIShopPopupTabAssets;
    /// The gold for a video, the gold packs, and last the removal of the ads.
    std::vector<UIShopGoldPopupAsset> TheUIShopGoldPopupAssets;
    Handle<RecyclingList> BallList;
    std::vector<UIShopPackagePopupAsset> TheUIShopPackagePopupAssets;

    int SelectedTabIndex = 0;

    void OnCreate() override;
    /// On the tab that was shown last.
    void Open() override { Open(static_cast<TabType>(SelectedTabIndex)); }
    void Open(TabType tabType);
    bool Close() override;

    /// Grants any product.
    bool OnPurchaseSuccess(const data::PaymentData& aPaymentData) override;

    /// The gold packs take the room of a hidden entry.
    void ShowRemoveAdsEntry(bool isShown);

private:
    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
    CellView& GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

    void OnValueChangedTab(bool isOn);
    void UpdateGoldShop();
    void UpdatePackageShop();
    void OnClickGoldEntry(const data::MarketData& row);
};

}  // namespace orvalin::screens
