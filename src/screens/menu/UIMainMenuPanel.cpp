/*
 * Runs the main menu's state: it wires the buttons, feeds the stage list and decides which offers
 * show. OnCreate does the lasting wiring once, while Open refreshes everything that saved data,
 * the date or the store may have changed. The list asks this panel, as its source, for the number,
 * height and content of rows. Reward buttons follow the ladders in the saved service data, which
 * are reset for a new day before the buttons are updated.
 */
#include "screens/menu/UIMainMenuPanel.hpp"

#include "data/constant/Layout.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/io/Clock.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/menu/UIStageSelectCellViewItemPanel.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "shell/RewardsDue.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using data::DataManager;
using data::UserData;

/// The list opens with this many rows above that of the stage played last.
constexpr int kRowsAboveLastPlayed = 2;

}  // namespace

void UIMainMenuPanel::OnCreate() {
    // Every handle in this table is dereferenced below, so Build must have filled them in before
    // this runs. ShopBtn and GoldShopBtn share one handler.
    const std::pair<Handle<Button>, void (UIMainMenuPanel::*)()> handlers[] = {
        {ShopBtn, &UIMainMenuPanel::OnClickShopBtn},
        {GoldShopBtn, &UIMainMenuPanel::OnClickShopBtn},
        {BallShopBtn, &UIMainMenuPanel::OnClickBallShopBtn},
        {SettingBtn, &UIMainMenuPanel::OnClickSettingBtn},
        {ADFreeGoldBtn, &UIMainMenuPanel::OnClickADFreeGoldBtn},
        {SequentialRewardBtn, &UIMainMenuPanel::OnClickSequentialRewardBtn},
        {ParadeRewardBtn, &UIMainMenuPanel::OnClickParadeRewardBtn},
        {ShareBtn, &UIMainMenuPanel::OnClickShareBtn},
        {MoregameBtn, &UIMainMenuPanel::OnClickMoregameBtn},
        {InfinityModeBtn, &UIMainMenuPanel::OnClickInfinityModeBtn},
        {TheStarMeter.CurrencyStarRewardBtn, &UIMainMenuPanel::OnClickCurrencyStarRewardBtn},
        {RemoveADBtn, &UIMainMenuPanel::OnClickRemoveADBtn},
        {StarterKitBtn, &UIMainMenuPanel::OnClickStarterKitBtn},
        {SubscriptionBtn, &UIMainMenuPanel::OnClickSubscriptionBtn},
    };
    for (const auto& [button, handler] : handlers) button->OnClick.Set(std::bind_front(handler, this));

    StageList->Source = this;
    StageList->OnSnapped.Set([this](int) { StageList->View().HasInertia = true; });
    UIPanel::OnCreate();
}

void UIMainMenuPanel::Enabled() {
    // Held as a member so that the row heights are worked out from the same banner until the panel
    // is next enabled.
    TheBanner = services::BannerManager::Instance().lastBanner;
    StartRoutine(etorCheckUserRewardInfoQueue());
}

void UIMainMenuPanel::Open() {
    UIPanel::Open();
    UpdateSkin();
    // The store reports its orders before this scene exists, and a restored save may bring others.
    ForceSetupFromRemoveADItem();
    RefreshShowHideStarterKit();
    CheckSequentialReward();
    CheckParadeReward();
    // Comes after both ladder checks, because a new day can refill the ladders that this consults.
    UpdateFreeGold();
    UpdateGoldBonus();
    CallNextFrame([this] {
        // The rows have to be reloaded before the jump, which positions the list by row index and
        // row height.
        StageList->ReloadData();
        StageList->JumpToDataIndex(LastPlayedRow() - kRowsAboveLastPlayed);
    });
    // Takes the current gold as the shown amount, so gold that changed while the menu was closed
    // isn't floated later as a fresh gain.
    OnForceCurrencyGold();
    UpdateCurrencyStar();
}

int UIMainMenuPanel::LastPlayedRow() {
    // Integer division turns a stage index into its row: if a row held 5 stages, index 23 would be
    // in row 4, and the list would open at row 2.
    return UserData::Instance().Personal().LastPlayedStageIndex() / Constant::StageSelectCellViewCount;
}

int UIMainMenuPanel::GetNumberOfCells(RecyclingList& /*scroller*/) {
    return static_cast<int>(DataManager::Instance().RawStageDataCollection.DataArray.size()) /
           Constant::StageSelectCellViewCount;
}

float UIMainMenuPanel::GetCellViewSize(RecyclingList& /*scroller*/, int dataIndex) {
    // The row that carries the banner is twice as high, to make room for it. Without a banner all
    // rows are equal.
    return UIStageSelectCellViewItemPanel::kHeight * (TheBanner && dataIndex == LastPlayedRow() ? 2.0f : 1.0f);
}

CellView& UIMainMenuPanel::GetCellView(RecyclingList& scroller, int dataIndex, int /*cellIndex*/) {
    auto& row =
        static_cast<UIStageSelectCellViewItemPanel&>(scroller.TakeCellView(UIStageSelectCellViewItemPanel::Build));
    // The cell may have served another row before, so it is opened with its new index each time it
    // is taken.
    row.Open(*this, dataIndex);
    return row;
}

void UIMainMenuPanel::UpdateSkin() {
    shell::SceneStateManager::Instance().UpdateCameraBGColor();
    // During a game the frame keeps the tint it has.
    if (shell::IsInGame()) return;
    for (const Handle<Image>& frame : ExceptMainOverlayFrameImages) frame->Tint = kBlack;
}

void UIMainMenuPanel::ForceSetupFromRemoveADItem() {
    const UserData& user = UserData::Instance();
    RemoveADBtn->Object().SetActive(!user.IsRemoveAD());
    // The menu button and the shop entry follow different records: the button hides once ads are
    // removed for the player, the entry only when the logged value of that item is exactly 1.
    Scene().TheUIShopPopupPanel->ShowRemoveAdsEntry(user.LogValue(Constant::InventoryItemLogID_RemoveADS) != 1);
    Setup();
}

void UIMainMenuPanel::RefreshShowHideStarterKit() {
    StarterKitBtn->Object().SetActive(UserData::Instance().LogValue(Constant::InventoryItemLogID_HaveStarterKit) == 0);
}

void UIMainMenuPanel::UpdateCurrencyStar() {
    const std::int64_t stars = UserData::Instance().Stars();
    const int required = shell::StarsPerReward();
    TheStarMeter.ShowCount(stars, required);
    TheStarMeter.ShowEarned(stars >= required);
}

void UIMainMenuPanel::OverayGoldBtn(bool isOverlay) {
    GoldBtnCanvas->Sort = isOverlay ? kit::kLiftedGoldSorting : kit::kMenuGoldSorting;
}

void UIMainMenuPanel::CheckSequentialReward() {
    data::PackedServiceData& service = UserData::Instance().Service();
    // The ladder restarts only if its stamp is earlier than today. A stamp from day 10 read on day
    // 11 sets the ladder to 0 and the stamp to 11; opening the menu again on day 11 changes
    // nothing, and neither does a clock set back.
    if (const Ticks today = Clock::Instance().Today(); service.SequentialRewardDayResetTimeStamp() < today) {
        service.SetSequentialRewardDay(0);
        service.SetSequentialRewardDayResetTimeStamp(today);
    }
    UpdateSequentialReward();
}

void UIMainMenuPanel::CheckParadeReward() {
    data::PackedServiceData& service = UserData::Instance().Service();
    if (const Ticks today = Clock::Instance().Today(); service.ParadeRewardDayResetTimeStamp() < today) {
        service.SetParadeRewardDay(0);
        service.SetParadeRewardDayResetTimeStamp(today);
    }
    UpdateParadeReward();
}

void UIMainMenuPanel::UpdateSequentialReward() {
    SequentialRewardBtn->Object().SetActive(shell::HasSequentialRewardsLeft());
}

void UIMainMenuPanel::UpdateParadeReward() {
    ParadeRewardBtn->Object().SetActive(shell::HasParadeRewardsLeft());
}

void UIMainMenuPanel::UpdateFreeGold() {
    // While either ladder has rewards left the button is not touched and keeps its state, which is
    // hidden from the moment it is built.
    if (shell::HasSequentialRewardsLeft() || shell::HasParadeRewardsLeft()) return;
    ADFreeGoldBtn->Object().SetActive(!UserData::Instance().MainMenuFreeGold() &&
                                      services::AdsManager::Instance().IsRewardVideoLoaded());
}

void UIMainMenuPanel::UpdateGoldBonus() {
    const int percent = services::BrivaneManager::Instance().GoldBonusPercent();
    GoldShopBoostRoot->SetActive(percent > 0);
    GoldShopBoostText->SetText(fmt::format("+{0}%", percent));
}

}  // namespace orvalin::screens
